<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>게이밍 PC 추가</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>이 PC의 이름 지정 (선택 사항)</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>멋진 PC에는 이름이 필요하죠. 어떻게 부를까요? (완전히 선택 사항)</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>게이밍 PC 이름 (선택 사항)</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>호스트 PC의 IP 주소를 입력하세요:</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>호스트 IP 주소</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>호스트 IP 추가</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>로그인하여 게이밍 PC를 시작하고 페어링하세요</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>세션 제한을 변경하지 않으면 게이밍 PC는 2시간 후 자동으로 종료됩니다. 계정 사이트에서 제한을 최대 12시간까지 연장할 수 있습니다.</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>계정 사이트 열기</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>사용자 이름 또는 식별자</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>비밀번호 또는 비밀 토큰</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>Corvantis Host에도 같은 자격 증명 사용</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>Corvantis Host 자격 증명</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>Corvantis Host 사용자 이름</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>Corvantis Host 비밀번호</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>이 기기에 자격 증명 저장</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>시작 및 페어링</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>호스트 IP 사용</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>자동 페어링으로 돌아가기</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>비디오 디코더</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>자동 (권장)</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>소프트웨어 디코딩 강제</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>하드웨어 디코딩 강제</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>비디오 코덱</translation>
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
        <translation>AV1 (실험적)</translation>
    </message>
    <message>
        <source>Enable HDR (Experimental)</source>
        <translation>HDR 사용 (실험적)</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>스트림이 HDR을 지원하지만, 일부 게임은 HDR 모드를 사용하려면 호스트 PC에 HDR 모니터가 필요할 수 있습니다.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>이 PC에서는 HDR 스트리밍이 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>YUV 4:4:4 사용 (실험적)</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>데스크톱이나 텍스트가 많은 게임을 스트리밍할 때 좋지만, 빠른 속도의 게임에는 권장하지 않습니다.</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>비트레이트 제한 해제 (실험적)</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>Sunshine 호스트에서 사용할 수 있도록 매우 높은 비디오 비트레이트를 허용합니다. 유선 이더넷 LAN 연결로 스트리밍할 때만 사용하세요.</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>로컬 네트워크에서 PC 자동 찾기 (권장)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>차단된 연결 자동 감지 (권장)</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>스트리밍 중 성능 통계 표시</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>스트리밍 중 실시간 스트리밍 성능 정보를 표시합니다.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>스트리밍 중에 언제든지 Ctrl+Alt+Shift+S 또는 Select+L1+R1+X로 전환할 수 있습니다.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>성능 오버레이는 Steam Link 또는 Raspberry Pi에서 지원되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Unavailable</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>게임 재개</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>게임 종료</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>VM의 GPU 연결 준비</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>VM에 연결</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>게임 실행</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>바로 실행</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>호스트를 선택하면 앱 선택 화면을 건너뛰고 이 앱을 즉시 실행합니다.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>게임 숨기기</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>앱 목록에서 이 게임을 숨깁니다. 숨긴 게임을 보려면 호스트를 마우스 오른쪽 버튼으로 클릭하고 %1을(를) 선택하세요.</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>모든 앱 보기</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>VM 중지</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>VM 강제 중지</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>선택한 VM을 더 이상 사용할 수 없거나 ID가 변경되었습니다. VM 목록을 새로 고친 후 다시 선택하세요.</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>VM 작업이 이미 진행 중입니다.</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>연결 준비 완료 — GPU 패스스루 활성</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>VM 상태를 확인할 수 없음</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>GPU 준비 상태 미확인</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>GPU 할당됨 — 게스트 연결 대기 중</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>GPU 준비 필요</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>VM이 연결할 준비가 되지 않았습니다</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>GPU 패스스루가 활성화된 동안에는 사용할 수 없음</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>온라인, 실행 가능</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>VM 시작 중</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>VM 오류</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>GPU 준비 상태 미확인 — 선택하여 확인</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>GPU 할당됨 — Corvantis Host 및 연결 프록시 대기 중</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>VM이 GPU 패스스루 없이 실행 중 — 선택하여 준비</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>VM이 중지됨. 선택하면 VM이 시작됩니다</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>VM이 GPU를 사용하는 동안에는 사용할 수 없음</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>VM 작업 대기 중</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>앱 실행 중 · 재개 가능</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>실행 가능</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>재개 가능 · GPU 패스스루 활성</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>연결 가능 · GPU 패스스루 활성</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>GPU 할당됨 · 게스트 대기 중</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>VM이 중지됨</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>선택한 앱을 더 이상 사용할 수 없습니다. 다시 선택하세요.</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>실행 중인 앱이 변경되었습니다. 다시 시도하기 전에 앱 목록을 확인하세요.</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>선택한 앱이 변경되었거나 더 이상 실행할 수 없습니다. 다시 선택하세요.</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>이 컴퓨터에 애플리케이션이 없거나 일부 애플리케이션이 숨겨져 있는 것 같습니다</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>모든 앱 / 숨긴 항목 포함</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>내 앱 및 가상 머신</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>%1개 항목 표시됨</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>%1을(를) 종료하시겠습니까? 저장하지 않은 진행 상황은 모두 사라집니다.</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>앱 작업을 수행할 수 없음</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>이 앱은 VM이 아니므로 VM으로 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>VM ID를 확인할 수 없습니다. 중지하기 전에 VM 목록을 새로 고치세요.</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>다시 시작 대화 상자를 열 수 없습니다. Corvantis Client를 업데이트하거나 다시 설치하세요.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>호스트 주소를 알 수 없습니다. 호스트를 새로 고친 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>VM 중지</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>VM 강제 중지</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>GPU 패스스루 준비</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>%1이(가) 패스스루 GPU 없이 실행 중입니다. 준비하면 VM이 다시 시작되며 호스트 스트림이 중단될 수 있습니다. 먼저 작업을 저장하세요. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>%1을(를) 강제 중지하시겠습니까? 전원 플러그를 뽑는 것처럼 정상 종료 없이 이 VM의 전원을 즉시 끕니다. 저장하지 않은 작업은 사라집니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>%1을(를) 중지하시겠습니까? 이 VM에서 저장하지 않은 작업이 사라질 수 있습니다.</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>VM 오류</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>저장된 자격 증명 없음</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>이 호스트에 저장된 Sunshine 자격 증명이 없습니다. 설정의 자격 증명 관리에서 사용자 이름과 비밀번호를 저장한 후 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>오디오 설정</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>오디오 구성</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>스테레오</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1 서라운드 사운드</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1 서라운드 사운드</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>스트리밍 중 호스트 PC 스피커 음소거</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>이 설정을 적용하려면 현재 진행 중인 게임을 다시 시작해야 합니다</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>Corvantis Client가 활성 창이 아닐 때 오디오 스트림 음소거</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Alt+Tab으로 스트림에서 벗어나거나 다른 창을 클릭하면 Corvantis Client의 오디오를 음소거합니다.</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>자동 페어링</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>로그인하여 게이밍 PC를 시작하고 페어링하세요</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>사용자 이름 또는 식별자</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>비밀번호 또는 비밀 토큰</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>다음을 위해 자격 증명 저장</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>시작 및 페어링</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>AutoPairFlow</name>
    <message>
        <source>Gaming PC</source>
        <translation>게이밍 PC</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>오류 발생 – 메시지를 확인하세요…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>사용자 이름과 비밀번호를 모두 입력하세요.</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>Corvantis 로그인을 다시 시도하는 중…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API 인증 (온라인 제어판)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Corvantis 페어링 자격 증명</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>종료 인증</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>%1의 자격 증명을 저장했습니다</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>페어링했지만 %1을(를) 저장하지 못했습니다. 자격 증명 저장소 설정을 확인하세요.</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>Corvantis 호스트가 아직 시작되는 중에 페어링 시간이 초과되었습니다. 몇 초 기다린 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>게이밍 PC 온라인 – 페어링 중…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>페어링했지만 자격 증명을 저장하지 못했습니다. 자격 증명 관리에서 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>Corvantis 자격 증명 필요 – %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>Corvantis 자격 증명 필요</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Corvantis 사용자 이름</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Corvantis 비밀번호</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>BasicSettingsGroup</name>
    <message>
        <source>Basic Settings</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>해상도 및 FPS</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>고정된 수동 스트리밍 값입니다. 감지된 프리셋은 각 모니터의 픽셀 크기를 나타내며 창 크기를 따르지 않습니다. 스트리밍을 시작하는 모니터에서 자동 맞춤을 사용하려면 PC의 디스플레이 설정 메뉴를 사용하세요.</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>PC나 네트워크 연결에 비해 너무 높은 값을 설정하면 지연, 끊김 또는 오류가 발생할 수 있습니다. 디코더 지원 여부는 스트리밍을 시작할 때 선택한 모니터에서 확인합니다.</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>기본: %1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>기본 (노치 제외): %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>사용자 지정 (%1 FPS)</translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation>비디오 비트레이트:</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>비디오 비트레이트: %1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>느린 연결에서는 비트레이트를 낮추세요. 비트레이트를 높이면 화질이 향상됩니다.</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>기본값 사용 (%1 Mbps)</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>디스플레이 모드</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>일반적으로 전체 화면이 가장 좋은 성능을 제공하지만, macOS Spaces, Alt+Tab, 스크린샷 도구, 화면 오버레이 등의 기능에는 테두리 없는 창 모드가 더 잘 맞을 수 있습니다.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>테두리 없는 창</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>창 모드</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(권장)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>V-Sync를 끄면 렌더링 지연을 한 프레임 미만으로 줄일 수 있지만 화면 찢김이 보일 수 있습니다</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>프레임 페이싱</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>프레임 페이싱은 너무 일찍 도착한 프레임을 지연시켜 미세한 끊김을 줄입니다</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>사용자 지정 해상도는 GeForce Experience에서 공식적으로 지원되지 않으므로 호스트 디스플레이 해상도가 설정되지 않습니다. 게임 중에 직접 설정해야 합니다.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>클라이언트 또는 호스트 PC가 지원하지 않는 해상도는 스트리밍 오류를 일으킬 수 있습니다.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>사용자 지정 해상도 입력:</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>사용자 지정 프레임 속도 입력:</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>웹 게임 플레이</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>게임 PC에 연결</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>이 게이밍 PC를 강제 종료합니다 (확인 필요).</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>이 알림을 닫습니다.</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>%1분 %2초 남음</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>백그라운드에서 시작 중</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>%1 시작 준비 중…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>이 PC가 제거되었습니다. 시작할 PC를 다시 선택하세요.</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>%1에 연결할 수 있습니다. 원할 때 게임을 마치세요.</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>%1이(가) 더 이상 온라인 상태가 아닙니다. 게이밍 PC로 돌아가 상태를 확인하세요.</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>%1은(는) 온라인이지만 스트리밍 서버 버전이 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>%1 시작 중 — 기다리는 동안 웹 게임을 즐기세요.</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>%1을(를) 시작하려면 전원 켜기 계정을 입력하세요.</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>%1이(가) 응답합니다. 스트리밍 서비스를 확인하는 중…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>시작 모니터링이 중지되었습니다. 연결하기 전에 PC 상태를 확인하세요.</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>%1 강제 종료 준비 중…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>스트리밍 서비스가 아직 준비되지 않았습니다. PC를 확인하고 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>카메라 꺼짐.</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>선택한 카메라를 사용할 수 없습니다. 설정에서 카메라를 선택하세요.</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>로컬 카메라를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>카메라 시작 중…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>이 카메라는 선택한 해상도/프레임 속도를 제공하지 않습니다. 지원되는 모드를 선택하세요.</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>카메라에 액세스하지 못했습니다. 권한과 다른 애플리케이션이 카메라를 사용 중인지 확인하세요.</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>카메라 연결이 끊겼거나 액세스 권한이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>카메라를 사용할 수 없습니다. Linux 호스트에서 카메라 패스스루를 활성화하고 다시 연결하세요.</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>이 호스트는 선택한 카메라 모드를 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 카메라 전송 방식 전환 중…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>카메라 켜짐 - %1x%2, 최대 %3 FPS · %4 - Ctrl+Alt+Shift+B: 끄기</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>카메라 캡처 또는 업로드가 더 이상 진행되지 않습니다.</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>카메라 세션을 구성할 수 없습니다.</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>기본 카메라</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>카메라 캡처가 선택한 해상도 또는 형식을 충족하지 않습니다.</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>카메라 프레임이 선택한 모드의 제한을 초과합니다.</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>카메라 인코딩에 실패했습니다.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>카메라 하드웨어 인코딩에 실패했습니다.</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>예기치 않은 카메라 인코더 출력입니다.</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>압축 카메라를 시작할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>카메라 패스스루 (Linux 호스트)</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>저장된 카메라 (새로 고쳐서 보기)</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>기본 카메라</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>카메라 새로 고침</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>스트리밍 중 Ctrl+Alt+Shift+B를 누르면 카메라를 켜거나 끌 수 있습니다. 모든 세션은 꺼진 상태로 시작합니다. Qt 6.4+ Multimedia와 구성된 Linux 호스트 가상 카메라가 필요합니다. 카메라가 H.264/H.265 스트림을 제공하면 이를 사용하고, 그렇지 않으면 하드웨어 H.264, 그다음 JPEG 호환 방식을 사용합니다. 카메라 상태에 선택된 경로가 표시됩니다. 상위 모드를 사용하려면 그에 맞는 카메라 성능과 충분한 클라이언트, 호스트 및 네트워크 처리량이 필요합니다.</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>카메라 해상도 및 프레임 속도</translation>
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
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.</source>
        <translation>베어메탈 모드에서 이 앱을 실행하려면 먼저 호스트를 종료해야 합니다. 종료 후 6분을 기다린 다음 베어메탈 호스트를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>게임 재개</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>게임 종료</translation>
    </message>
</context>
<context>
    <name>ClassicPcGrid</name>
    <message>
        <source>WEB</source>
        <translation>웹</translation>
    </message>
</context>
<context>
    <name>CliHost</name>
    <message>
        <source>Failed to connect to %1</source>
        <translation>%1에 연결하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>컴퓨터 %1이(가) 페어링되지 않았습니다. 게임 목록을 가져오기 전에 Corvantis Client를 열어 페어링하세요.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>PC에 연결하는 중...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>페어링 중... %2에서 &apos;%1&apos;을(를) 입력하세요.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>페어링이 완료되었습니다</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1은(는) 이미 페어링되어 있습니다</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>%2에 있는 PC인 %1을(를) 별도의 PC로 페어링했습니다: %3과(와)는 다른 PC이며, 해당 PC는 그대로 두었습니다. %3이(가) 더 이상 없으면 Corvantis Client에서 삭제하세요.</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>PC에 연결하는 중...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>앱 종료 중...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>애플리케이션 %1을(를) 찾지 못했습니다</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>PC에 연결하는 중...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>앱 목록 불러오는 중...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>%1을(를) 종료하시겠습니까? 저장하지 않은 진행 상황은 모두 사라집니다.</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>컴퓨터 %1이(가) 페어링되지 않았습니다. 스트리밍하기 전에 Corvantis Client를 열어 페어링하세요.</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>앱을 종료하지 못했습니다. 이유: %1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>%1의 ID가 변경되었습니다: 페어링할 때의 인증서를 더 이상 제시하지 않습니다. 다시 설치한 경우 &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot;(으)로 다시 페어링하고 호스트에서 해당 PIN을 입력하세요. 그렇지 않으면 Corvantis Client에서 삭제하세요.</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>%1이(가) %2에서 응답하지 않습니다: 그 주소의 PC는 목록의 다른 PC인 %3입니다. %1이(가) 더 이상 없으면 Corvantis Client에서 삭제하세요.</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>%1이(가) 이제 이 클라이언트가 보관하는 정보의 이름으로 쓸 수 없는 ID로 응답하므로 항목을 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>%1에 있는 PC가 목록의 다른 PC인 %2의 ID로 응답하므로 추가하지 않았고 %2은(는) 그대로 두었습니다. 각 PC에는 고유한 ID가 필요합니다: %1에 있는 PC의 호스트 소프트웨어를 확인한 다음 다시 페어링하세요.</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>%1이(가) 이제 목록의 다른 PC인 %2의 ID로 응답하므로 두 항목을 모두 그대로 두었습니다. 각 PC에는 고유한 ID가 필요합니다: %1의 호스트 소프트웨어를 확인한 다음 다시 페어링하세요.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>%1에 있는 PC가 %2의 ID로 응답하지만 다른 PC이므로 아무것도 페어링하지 않았고 %2은(는) 그대로 두었습니다. 각 PC에는 고유한 ID가 필요합니다: %1에 있는 PC의 호스트 소프트웨어를 확인한 다음 다시 페어링하세요.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>페어링됨</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>페어링 안 됨</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>이름: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>상태: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>활성 주소: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>로컬 주소: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>원격 주소: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6 주소: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>수동 주소: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC 주소: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>페어링 상태: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>실행 중인 게임 ID: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS 포트: %1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>시스템 종료를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>잘못된 PC 선택입니다.</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>이 PC는 현재 오프라인입니다.</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>이 PC에서는 호스트 종료가 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>이 PC에 연결할 수 있는 주소가 없습니다.</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>호스트 인증서가 없습니다. 먼저 이 PC와 페어링한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>호스트를 종료하려면 이 PC의 Sunshine 자격 증명이 저장되어 있어야 합니다. 자격 증명 관리에서 자격 증명을 저장한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>종료가 확인되지 않았습니다: %1이(가) 응답하지 않았습니다. 이미 꺼져 있거나 이 네트워크에서 연결할 수 없을 수 있습니다.</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>ID가 변경됨</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>ID 충돌</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>저장 중…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>CustomValueDialog</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>%1에서 %2 사이의 정수를 입력하세요.</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>&apos;%1&apos;을(를) 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>이 PC는 %1에 있습니다(%2).</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>이 PC를 더 이상 사용할 수 없습니다. 취소하고 다시 선택하세요.</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>이 클라이언트 기기와 이 PC의 디스플레이 설정을 선택하세요. 자동 맞춤은 스트리밍을 시작하는 화면을 60 Hz / 60 FPS로 사용합니다. 매 스트리밍 전에 다시 확인하며, 플레이 중에는 확인하지 않습니다.</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>프록시를 통한 VM 애플리케이션입니다. 디스플레이를 자동으로 맞추려면 VM 자체의 호스트 항목과 페어링하고 그곳에서 디스플레이 설정을 사용하세요. 물리 게이밍 PC의 디스플레이는 변경되지 않습니다. 이 연결에서는 게스트 디스플레이와 클라이언트 해상도를 수동으로 설정하세요.</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>현재 모니터를 기본 픽셀 모드로 식별할 수 없습니다. 디스플레이 연결을 확인하고 자동을 다시 시도하거나 수동을 선택하세요.</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>수동 설정은 클라이언트 설정의 해상도와 FPS를 그대로 유지합니다. 호스트에서 운영 체제의 디스플레이 설정을 열고 스트리밍 디스플레이(Windows에서는 VDD)를 선택한 다음 같은 해상도를 선택하세요. 60 Hz와 60 FPS로 시작하세요. 이 선택은 나중에 PC의 디스플레이 설정 메뉴에서 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>수동 스트리밍 설정을 사용하는 중입니다.</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>%1 × %2 (60 Hz) 적용 전에 선택한 PC를 확인하는 중…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>호스트가 화면의 %1 × %2 (60 Hz) 해상도를 지원하지 않습니다. 아래에서 지원되는 해상도(화면비가 가까운 순)를 선택하거나, 디스플레이 설정과 클라이언트 설정에서 양쪽을 수동으로 설정하세요.</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>클라이언트와 호스트를 %1 × %2, 60 Hz / 60 FPS로 맞췄습니다.</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>호스트 요청을 처리하는 동안 클라이언트 모니터가 변경되었습니다. 호스트 모드가 이미 변경되었을 수 있습니다. 확인하거나 위에 표시된 모니터로 자동을 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>클라이언트 모니터가 변경되었습니다. 자동 맞춤은 위에 표시된 모니터를 사용합니다. 다시 시도하여 지원되는 모드를 확인하세요.</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>페어링되고 인증서가 확인된 호스트 연결이 필요합니다. 자동 맞춤을 사용하기 전에 이 PC와 페어링하세요.</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>호스트 디스플레이 모드를 적용하고 확인하는 중…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>선택한 호스트 디스플레이에서 지원되는 모드를 확인하는 중…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>디스플레이 변경이 확인되지 않았습니다. 이미 적용되었을 수 있습니다. 다시 시도하기 전에 호스트 디스플레이 설정을 확인하거나 수동 클라이언트 설정으로 계속하세요.</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>이 호스트가 확인된 디스플레이 모드 목록을 제공하지 않았습니다. 디스플레이 맞춤을 지원하는 호스트로 업데이트하거나 수동으로 설정하세요: 호스트의 디스플레이 설정에서 스트리밍 디스플레이를 선택한 다음, 클라이언트 설정에서 같은 해상도와 60 FPS를 설정합니다.</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>이 호스트가 호환되는 디스플레이 모드 목록을 제공하지 않았습니다. 호스트를 디스플레이 맞춤을 지원하는 릴리스로 업데이트하거나 수동으로 설정하세요: 호스트의 디스플레이 설정에서 스트리밍 디스플레이를 선택한 다음, 클라이언트 설정에서 같은 해상도와 60 FPS를 설정합니다.</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>디스플레이 응답이 선택한 호스트와 일치하지 않습니다. 스트리밍이 자동으로 시작되지 않습니다.</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>호스트가 이 디스플레이에 맞추지 못했습니다. 수동으로 설정하거나 호스트가 유휴 상태일 때 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>자동 디스플레이 제어를 사용할 수 없습니다. 호스트 디스플레이와 클라이언트 해상도를 수동으로 구성하세요.</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>호스트가 불완전한 디스플레이 식별 정보를 반환했습니다. 수동으로 설정하세요.</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>호스트가 요청한 해상도와 주사율을 확인하지 않았습니다. 호스트의 디스플레이 설정을 직접 확인하세요.</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>호스트가 잘못된 모드 목록을 반환했습니다.</translation>
    </message>
    <message>
        <source>%1 × %2 at 60 Hz</source>
        <translation>%1 × %2 (60 Hz)</translation>
    </message>
</context>
<context>
    <name>DisplayMatchDialog</name>
    <message>
        <source>Display Setup</source>
        <translation>디스플레이 설정</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>모니터 %1: 기본 %2 × %3 픽셀. 자동 기본값: 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>모니터 %1: 기본 픽셀 모드를 사용할 수 없습니다. 수동으로 설정하거나 디스플레이 연결을 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>이 화면과 PC에 대해 기억</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>호스트 디스플레이가 잠시 꺼질 수 있습니다. 호스트가 이미 수락한 모드 변경은 지금 취소해도 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>자동 맞춤 (권장)</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>수동 설정</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>선택한 지원 해상도 사용</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>이 PC에 수동 설정 사용</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>자동 맞춤 다시 시도</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>FileTransferManager</name>
    <message>
        <source>Cannot clear local download state; restore its destination access first.</source>
        <translation>로컬 다운로드 상태를 지울 수 없습니다. 먼저 대상 위치에 대한 액세스를 복원하세요.</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>저장된 전송 기록을 지울 수 없습니다.</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>전송 대기열 한도</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>지울 비활성 기록이 없습니다. 실행 중이거나 대기 중인 전송은 유지됩니다.</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>기록 지우기 작업을 저장할 수 없습니다. 지우기 전에 클라이언트 저장소 액세스를 복원하세요.</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>비활성 항목 %1개를 지웠습니다. 실행 중이거나 대기 중인 전송은 계속되며, 완료된 파일은 유지됩니다.</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>검토: 새 파일 %1개, 둘 다 유지 사본 %2개, 건너뛰기 %3개, 바꾸기 %4개, 폴더 %5개.</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>호스트 ID 또는 페어링이 변경되었습니다. 원하는 호스트를 다시 선택하세요.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>클라이언트가 닫혔습니다. 유지된 호스트 세션은 자동으로 만료됩니다.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>전송 대기열 한도에 도달했습니다. 더 추가하기 전에 완료된 항목을 지우세요.</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>선택한 호스트를 사용할 수 없거나 더 이상 페어링되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>파일 액세스 권한을 부여하는 동안 선택한 호스트가 변경되었습니다. 다시 선택하세요.</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>호스트를 사용할 수 없거나 페어링되지 않았습니다.</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>허가된 호스트 폴더를 읽는 중…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>호스트 ID가 변경되었습니다. 다운로드하기 전에 새로 고치세요.</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>기존 로컬 대상 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>항목 %1개. 지원되지 않는 항목 %2개는 제외했습니다.</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>항목을 한 페이지씩 표시합니다. 계속하려면 다음을 누르세요.</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>폴더를 선택하는 동안 호스트 ID가 변경되었습니다.</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>폴더가 불완전하거나 한도를 초과합니다. 지원되는 파일을 개별적으로 선택하세요.</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>호스트 폴더 매니페스트가 잘못되었거나 이식할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>전체 다운로드 계획을 저장할 수 없습니다. 저장소를 복원하고 클라이언트를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>폴더 다운로드가 대기열에 추가되었습니다.</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>유지된 호스트 데이터 취소를 기다리는 중…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>로컬에서 취소했습니다. 확인되지 않은 호스트 세션은 자동으로 만료됩니다.</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>업로드 전에 일시 중지되었습니다.</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>보류 중인 취소를 다시 시도하는 중…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>재개 대기 중…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>재개할 수 없음: 호스트를 사용할 수 없거나 페어링이 변경되었습니다.</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>호스트 ID가 변경되었습니다. 호스트 파일을 새로 고치세요.</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>다시 시도할 수 없음: 호스트를 사용할 수 없거나 페어링이 변경되었습니다. 원하는 호스트를 다시 선택하세요.</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>원본 위치가 업데이트되었습니다. 재개 시 원래 내용을 확인합니다.</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>폴더 액세스가 업데이트되었습니다. 재개 시 이전에 시작한 파일을 확인합니다.</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>대상 액세스가 업데이트되었습니다. 재개 시 계속하기 전에 원래 스테이징, 디렉터리 소유권 및 내용을 검증합니다.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>전송 복구 상태를 저장할 수 없습니다. 로컬 저장소와 권한을 복원한 다음 클라이언트를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>전송 기록 디렉터리를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>전송 기록을 잠글 수 없습니다. 다른 클라이언트가 사용 중일 수 있습니다.</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>전송 기록 잠금을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>보류 중인 기록 정리를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>보류 중인 기록 정리가 잘못되었습니다. 복구 데이터를 보존하세요.</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>지워진 전송 ID가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>폴더 계획을 복구할 수 없습니다.</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>저장된 폴더 계획이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>폴더 계획 ID가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>폴더 계획을 복원할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>복구된 폴더 계획을 커밋할 수 없습니다.</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>저장된 전송 대기열이 한도를 초과합니다.</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>취소가 중단되었습니다. 재개하면 업로드가 아닌 취소를 다시 시도합니다.</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>이전 업로드의 완료 여부를 알 수 없습니다. 다시 시도하기 전에 대상을 확인하세요.</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>전송을 복원했습니다. 재개하면 호스트와 원본 액세스를 확인합니다.</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>폴더에 지원되지 않거나 예약된 파일 이름이 있습니다.</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>링크나 특수 파일이 포함된 폴더는 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>폴더가 4096개 항목, 32단계 또는 경로 길이 한도를 초과합니다.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>전송 대기열 한도에 도달했습니다.</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>전체 폴더 계획을 저장할 수 없습니다. 폴더 데이터는 전송되지 않았습니다.</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>폴더 계획 저장을 완료할 수 없습니다.</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>이 폴더는 한 번에 전송하기에 너무 큽니다. %1개 항목이 클라이언트가 폴더 하나에 대해 기록할 수 있는 %2 MiB를 넘습니다. 하위 폴더를 하나씩 전송하세요.</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>전송이 너무 커서 저장할 수 없으며 다시 시작한 후 복원되지 않습니다.</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>저장된 일부 전송을 읽을 수 없어 표시하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>확인된 로컬 완료 상태를 복구했습니다.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>다운로드가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>로컬 폴더를 만들었습니다.</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>기존 로컬 파일을 건너뛰었습니다.</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>변경 불가능한 호스트 다운로드 스냅샷을 준비하는 중…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>다운로드 완료, 체크섬 확인됨.</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>다운로드 스냅샷이 만료되었거나 해제되었습니다. 호스트 파일을 새로 고치고 새 다운로드를 선택하세요.</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>다운로드 스냅샷 ID가 변경되었습니다.</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>잘못된 다운로드 청크입니다.</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>확인된 스냅샷을 받는 중…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>다운로드가 이미 완료되어 확인되었습니다.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>클라이언트가 닫혔습니다. 유지된 호스트 세션은 자동으로 만료됩니다.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>업로드 중…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>이전 버전 호스트에 업로드하는 중입니다. 저장소 확인을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>호스트가 파일을 저장하고 확인하는 중…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>네트워크 진행 없이 전송 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>호스트 인증서가 변경되었습니다. 호스트를 확인하고 다시 페어링하세요.</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>호스트 응답이 너무 큽니다.</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>일시 중지됨. 재개 시 호스트가 받은 오프셋을 확인합니다.</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>로컬에서 취소했습니다. 호스트 측 취소를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>로컬에서 중지했습니다. 호스트 측 취소를 확인할 수 없습니다. 유지된 데이터는 만료됩니다.</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>취소했습니다. 호스트가 이미 이 파일을 저장했을 수 있으니 다시 시도하기 전에 확인하세요.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>취소했습니다.</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>고정된 호스트 연결을 설정할 수 없습니다. 연결 상태와 페어링을 확인하세요.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>전송 복구 상태를 저장할 수 없습니다. 재개하기 전에 로컬 저장소를 복원하고 클라이언트를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>로컬에서 취소했습니다. 확인되지 않은 호스트 데이터는 만료됩니다.</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>파일이 프로토콜 바이트 카운터의 정확한 범위를 초과합니다.</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>유지된 호스트 전송을 확인하는 중…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>선택한 폴더를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>선택한 일반 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>호스트 업로드 설정을 확인하는 중…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>폴더를 업로드하려면 업데이트된 호스트가 필요합니다.</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>호스트가 더 이상 이 전송 세션을 지원하지 않습니다. 다시 시작하기 전에 대상을 확인하세요.</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>호스트에서 구성한 폴더 (이전 버전 호스트)</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>파일 체크섬을 준비하는 중…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>호스트가 요청을 거부했습니다 (%1): %2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>업로드 실패 (HTTP %1): %2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>호스트가 유효한 업로드 설정을 반환하지 않았습니다. 페어링을 확인하고 호스트를 업데이트하세요.</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>호스트에서 파일 전송이 비활성화되어 있습니다. 웹 UI에서 활성화한 후 다시 시작하세요.</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>파일이 호스트의 업로드 크기 제한(%1 MiB)을 초과합니다.</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>업로드 검토 및 충돌 제어를 사용하려면 업데이트된 호스트가 필요합니다.</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>잘못된 호스트 청크 크기입니다.</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>원본 파일을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>업로드를 준비하는 동안 원본 파일이 커졌습니다.</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>업로드를 준비하는 동안 원본 파일이 변경되었습니다. 저장한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>원본 내용이 변경되었습니다. 재개하려면 원래 파일을 복원하거나, 이 전송을 취소하고 다시 선택하세요.</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>검토: %1. 승인을 기다리는 중입니다.</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>업로드를 검토할 수 없음: %1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>전송 세션이 만료되었거나 호스트가 다시 시작되었습니다. 새 업로드로 다시 시도하기 전에 대상을 확인하세요.</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>잘못된 전송 세션 응답입니다. 재개하여 호스트 상태를 확인하세요.</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>호스트 폴더 메타데이터가 선택한 항목과 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>호스트 전송 메타데이터가 원본과 일치하지 않습니다. 더 이상 데이터를 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>취소했습니다. 호스트가 완료되지 않은 업로드를 제거했습니다.</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>기존 파일을 건너뛰었습니다. 바꾸지 않았습니다.</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>호스트가 저장된 파일 이름을 반환하지 않았습니다.</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>호스트에 폴더를 만들고 기록했습니다.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>업로드 완료, 체크섬 확인됨. 호스트 완료 확인을 받았습니다.</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>호스트 전송 상태: %1. 다시 시도하면 새 업로드를 시작합니다.</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>예기치 않은 호스트 세션 상태입니다. 재개하여 상태를 확인하세요.</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>잘못된 호스트 전송 오프셋입니다.</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>호스트가 전체 청크 수신을 확인하지 않았습니다. 재개하여 상태를 확인하세요.</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>재개하기 전에 원래 원본 파일을 복원하세요.</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>재개하기 전에 원래 원본을 확인하는 중…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>로컬에서 중지했습니다. 호스트 측 취소가 확인되지 않았습니다. 유지된 세션은 만료됩니다.</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>전송 중단: %1. 재개 시 먼저 호스트 상태를 확인합니다.</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>원본이 변경되었거나 더 이상 읽을 수 없습니다. 재개하기 전에 원래 파일을 복원하세요.</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>원본 파일을 읽을 수 없습니다. 재개하기 전에 액세스를 복원하세요.</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>호스트가 업로드를 거부했습니다.</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>호스트가 업로드 완료를 확인하지 않았습니다. 다시 시도하기 전에 대상을 확인하세요.</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>호스트 체크섬이 일치하지 않습니다. 다시 시도하기 전에 대상과 원본을 확인하세요.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>업로드 완료, 체크섬 확인됨.</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>업로드했습니다. 이전 버전 호스트는 저장된 내용을 확인하지 않으므로, 확인하려면 호스트를 업데이트하세요.</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation> 호스트가 이미 파일을 저장했을 수 있으니 다시 시도하기 전에 확인하세요.</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>호스트의 응답이 올바르지 않았습니다</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>이 호스트는 파일 전송을 제공하지 않습니다. 웹 UI에서 파일 전송을 활성화한 Corvantis Host가 필요합니다.</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>호스트가 이유를 알려 주지 않았습니다</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>웹 게임</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>PC가 시작되거나 GPU 복구를 마치는 동안 여기서 간단한 게임을 즐기세요.</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>웹 게임을 사용할 수 없음</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>다음 게임을 찾는 중</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>게임 라이브러리를 불러오는 중…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>웹 게임</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>게임 플레이</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>이 기기에서 실행</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>웹 렌더러가 중지되었습니다. 게임을 다시 열어 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>기다리는 동안 게임을 즐기세요</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>이 게임의 주소가 잘못되었거나 없습니다.</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>웹 엔진이 설치되어 있지 않습니다. 설치 방법을 선택하세요:</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>이 Corvantis Client 빌드에는 게임 지원이 포함되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>설치 중...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>패키지 관리자로 설치</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>설치 중... (암호를 묻는 창이 나타날 수 있습니다)</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>다운로드 중...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>런타임 다운로드(자동)</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>게임 지원 런타임을 다운로드하는 중...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>게임 %1개 사용 가능</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ 게임 닫기</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>이 게임을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>게임을 불러오는 중…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>이 게임을 불러올 수 없습니다</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>게임 목록으로 돌아가기</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>게임패드 매핑</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>게임패드 설정</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>게임패드 A/B 및 X/Y 버튼 바꾸기</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>게임패드를 Nintendo 스타일 버튼 배치로 전환합니다</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>게임패드 #1 항상 연결된 상태로 유지</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>이 PC에 실제로 연결된 게임패드가 없어도 게임패드 하나가 항상 호스트에 연결된 상태로 유지되도록 합니다.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>시작 후에 연결된 게임패드를 지원하지 않는 게임을 스트리밍할 때만 이 옵션을 사용하세요.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>&apos;Start&apos; 버튼을 길게 눌러 게임패드로 마우스 제어 사용</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>Corvantis Client가 백그라운드에 있을 때도 게임패드 입력 처리</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Corvantis Client가 현재 포커스된 창이 아니어도 게임패드 입력을 캡처할 수 있게 합니다</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>조이스틱 및 휠 전달 (미리 보기)</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>표준 조이스틱/휠 포스 피드백</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>별도 슬라이더 페달을 브레이크와 가속 페달에 매핑</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>DirectInput Slider 0/1 페달 축용: Slider 0을 Linux ABS_BRAKE에, Slider 1을 Linux ABS_GAS에 매핑합니다. 별도의 PXN 페달이 슬라이더로 인식될 때 활성화하세요. 이 설정을 변경한 후에는 새 스트리밍을 시작하세요.</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>호환되는 Linux 호스트가 필요합니다. 다음 스트리밍부터 적용됩니다. 축과 버튼은 게임에서 지정하세요. 하드웨어 호환성은 아직 테스트 중입니다. 아래 진단 정보에는 최근 스트리밍 샘플이 보관됩니다.</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>조이스틱 및 휠 진단</translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation>장치 진단 정보 내보내기</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>Web Games</source>
        <translation>웹 게임</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>간단한 게임을 골라 보세요 — PC는 백그라운드에서 계속 시작됩니다.</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>GPU 고부하 쇼케이스</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>이 WebGL/WebGPU 쇼케이스는 이 컴퓨터의 GPU에서 실행됩니다. 고성능 GPU가 필요할 수 있으며, 로컬 기기에서 느리게 실행되거나 실행되지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>최상의 경험을 위해 게이밍 PC에 Corvantis Client를 설치하고 그곳에서 웹 게임을 실행한 다음, 게이밍 PC를 이 기기로 스트리밍하세요.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>이 기기에서 계속</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>이 게이밍 PC를 강제 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>PC 강제 종료</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>이 항목은 공급자 전원 제어가 있는 직접 연결 베어메탈 PC가 아닙니다. 명령을 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>선택한 PC가 제거되었거나 전원 제어 정보가 변경되었습니다. 명령을 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>PC: %1
주소: %2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>강제 종료는 실행 중인 VM을 포함하여 베어메탈 게이밍 PC 전체의 전원을 즉시 차단합니다. 저장하지 않은 작업은 사라지며, 파일 시스템이나 운영 체제가 손상될 수 있습니다.</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>가능하면 일반 PC 종료를 사용하세요. 운영 체제 로딩이 끝나기 전에 시작이 멈춘 경우 강제 종료가 필요할 수 있습니다.</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>확인된 강제 종료를 보내려면 이 PC의 제어판 계정을 입력하세요. 게이밍 PC를 시작할 때 사용하는 것과 같은 자격 증명입니다.</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>강제 종료를 보내는 중… 공급자의 확인을 기다리고 있습니다.</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>인증하고 선택한 베어메탈 PC를 확인하는 중…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>제어판 사용자 이름</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>제어판 비밀번호</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>강제 종료</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>계속 시작</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>HardShutdownManager</name>
    <message>
        <source>Invalid PC or secure power-control address. No command was sent.</source>
        <translation>잘못된 PC 또는 보안 전원 제어 주소입니다. 명령을 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>강제 종료를 취소했습니다. 명령을 보내지 않았습니다. PC가 아직 시작 중일 수 있습니다.</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>전원 제어 응답이 너무 큽니다. 제어판에서 PC의 전원 상태를 확인하세요.</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>네트워크 또는 TLS 오류</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>강제 종료가 확인되지 않았습니다 (%1). PC가 여전히 종료될 수 있습니다. 다시 시도하기 전에 제어판을 확인하세요.</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>전원 제어 로그인에 실패했습니다 (%1). 제어판 자격 증명을 확인하세요. 명령을 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>전원 제어 로그인이 수락되지 않았습니다. 명령을 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>이 계정으로 선택한 주소 및 시스템 ID와 일치하는 베어메탈 PC를 정확히 한 대로 특정하지 못했습니다. 명령을 보내지 않았습니다. PC의 공인 주소와 제어판 계정을 확인하세요.</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>강제 종료 요청이 수락되었습니다. PC가 꺼졌다는 의미는 아닙니다. 다시 시작하기 전에 제어판을 확인하세요.</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>공급자가 강제 종료를 확인하지 않았습니다. 다시 시도하기 전에 제어판에서 PC의 전원 상태를 확인하세요.</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>확인 응답을 받지 못했습니다. PC가 여전히 종료될 수 있습니다. 다시 시도하기 전에 제어판을 확인하세요.</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>전원 제어 인증 시간이 초과되었습니다. 강제 종료 명령을 보내지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>웹 게임</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation>이(가) 온라인입니다 — PC를 클릭하여 연결하세요</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>호스트 설정</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>스트리밍에 맞게 게임 설정 최적화</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>스트리밍 종료 후 호스트 PC의 앱 종료</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>스트리밍을 종료할 때 스트리밍 중인 앱이나 게임을 닫습니다. 저장하지 않은 진행 상황은 모두 사라집니다!</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>PC 종료</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>%1을(를) 종료하시겠습니까? 해당 PC의 진행 중인 스트리밍이 모두 종료됩니다.</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>이 PC를 종료하시겠습니까? 진행 중인 스트리밍이 모두 종료됩니다.</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>%1에 종료 요청을 보내는 중…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>종료 요청을 보내는 중…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>종료 중</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>종료 요청됨</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>종료 명령이 수락되었습니다.</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>종료 확인 안 됨</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>종료 실패</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>시스템 종료를 시작하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>종료할 수 있는 최근 활성 호스트가 없습니다</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>활성 세션에서는 호스트 종료가 지원되지 않습니다</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>호스트를 종료하려면 이 PC의 Sunshine 자격 증명이 저장되어 있어야 합니다. 호스트 설정을 업데이트하여 자격 증명을 저장한 후 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>Sunshine 자격 증명을 저장할 수 없습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>종료 명령이 수락되었습니다. 3초 후 닫힙니다...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>시스템 종료를 시작하지 못했습니다. 호스트 권한을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>호스트 종료</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>실행 상태로 두기</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Corvantis 종료</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>%1(%2)에 연결되어 있습니다. Corvantis를 종료하기 전에 호스트를 끄시겠습니까?</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>%1에 연결되어 있습니다. Corvantis를 종료하기 전에 호스트를 끄시겠습니까?</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>%1 호스트에 연결되어 있습니다. Corvantis를 종료하기 전에 호스트를 끄시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Corvantis를 종료하기 전에 호스트를 끄시겠습니까?</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>사용자 이름과 비밀번호를 모두 입력하세요.</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>호스트를 계속 실행하면 종료할 때까지 세션 시간과 요금이 계속 발생합니다.</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>종료 요청을 보내는 중...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>자격 증명 업데이트</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>이 종료에 Sunshine 자격 증명을 사용했지만 다음을 위해 저장하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>InputSettingsGroup</name>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>입력 설정</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>Ctrl+Alt+Shift+V에 호스트 기본 클립보드 사용</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>데스크톱 애플리케이션에 권장됩니다. 이전 버전 호스트는 레거시 텍스트 입력을 사용합니다. 새 호스트에서 명시적으로 레거시 텍스트 입력을 사용하려면 이 옵션을 끄세요.</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>호스트 붙여넣기 동작</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Ctrl+Shift+V (터미널)</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>게임 대신 원격 데스크톱에 맞게 마우스 최적화</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>클라이언트의 마우스 커서를 캡처하지 않고 자연스러운 마우스 제어를 사용할 수 있습니다. 원격 데스크톱 사용에 적합하지만 대부분의 게임에서는 작동하지 않습니다.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>스트리밍 중에 Ctrl+Alt+Shift+M으로 전환할 수 있습니다.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>참고: GeForce Experience의 버그로 인해 호스트 PC에 모니터가 여러 대 있으면 이 옵션이 제대로 작동하지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>시스템 키보드 단축키 캡처</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>스트리밍 중 일반적으로 클라이언트 OS가 처리하는 Alt+Tab 같은 시스템 전체 키보드 단축키를 캡처합니다.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>참고: Windows의 Ctrl+Alt+Del 같은 일부 키보드 단축키는 Corvantis Client를 포함한 어떤 애플리케이션도 가로챌 수 없습니다.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>전체 화면일 때</translation>
    </message>
    <message>
        <source>always</source>
        <translation>항상</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>터치스크린을 가상 트랙패드로 사용</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>선택하면 터치스크린이 트랙패드처럼 작동합니다. 선택하지 않으면 터치스크린으로 마우스 포인터를 직접 제어합니다.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>마우스 왼쪽/오른쪽 버튼 바꾸기</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>마우스 스크롤 방향 반전</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>창 모드</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>UI 설정</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>인터페이스 테마</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>클래식</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>모던</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>선택한 테마를 적용하려면 Corvantis Client를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>클래식은 원래 인터페이스입니다. 모던은 네이비와 민트 색상의 대시보드를 사용합니다. 테마 변경은 다시 시작한 후 적용됩니다.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation>GUI 표시 모드</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>연결 품질 경고 표시</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>PC 클릭 시 자격 증명 페어링 옵션 표시</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>활성화하면 페어링되지 않은 PC를 클릭할 때 PIN 또는 사용자 이름/비밀번호를 선택하는 옵션 대화 상자가 열립니다.</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>구성 경고 표시</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Discord Rich Presence 연동</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Discord 상태에 스트리밍 중인 게임 이름을 표시합니다.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>스트리밍 중 디스플레이 켜짐 유지</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>스트리밍 중에 화면 보호기가 시작되거나 디스플레이가 절전 모드로 전환되지 않도록 합니다.</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>로컬 암호화 비밀번호 설정</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>이 기기에 API 자격 증명을 안전하게 저장하기 위한 로컬 암호화 비밀번호를 만드세요. 계정 비밀번호가 아닙니다.</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>암호화 비밀번호 입력</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>암호화 비밀번호 확인</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>이 기기에서 기억</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>LocalFileBrowserModel</name>
    <message>
        <source>Directory does not exist: %1</source>
        <translation>디렉터리가 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>로그인 및 연결 중…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>자격 증명 관리 – %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>자격 증명 관리</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>설정 안 됨</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>잠김</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>사용자 이름과 비밀번호는 필수입니다.</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>호스트 식별자가 없습니다.</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>자격 증명을 저장하려면 암호화 비밀번호가 필요합니다.</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>자격 증명을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>저장됨</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>자격 증명을 지울 수 없습니다.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>지워짐</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API 인증 (온라인 제어판)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Corvantis 페어링 자격 증명</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>종료 인증</translation>
    </message>
</context>
<context>
    <name>MicrophoneSettingsGroup</name>
    <message>
        <source>System default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (없음)</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>마이크 (Sonobus)</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>마이크 사용 (Sonobus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>모든 호스트에 적용됩니다.</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>마이크 테스트 중지</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>마이크 테스트</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>마이크 테스트를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>고급 마이크 설정</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>Sonobus를 실행했습니다.</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>Sonobus를 찾을 수 없습니다. 설치하거나 Corvantis Client와 같은 위치에 두세요.</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>컴퓨터 시작 중 — %1분 %2초 남음</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>가상 머신 준비 중</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>데스크톱 그래픽 복원 중</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>가상 머신에는 그래픽 카드를 단독으로 사용할 권한이 필요합니다. </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>그래픽 카드를 데스크톱으로 되돌리는 중입니다. </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>컴퓨터가 다시 시작됩니다 — 약 %1분 걸립니다.</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>%1 다시 시작 준비 중...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>다시 시작이 승인되었습니다 — 앱이 자동으로 실행됩니다</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>다시 시작 준비 중...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>컴퓨터를 시작하는 중 — 앱이 자동으로 실행됩니다</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>다시 시작 완료 — 컴퓨터를 시작하는 중</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>그래픽 모드 전환 중 — %1분 %2초 남음</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>컴퓨터가 지금 시작되고 있습니다. 다시 온라인 상태가 되면 앱이 자동으로 실행됩니다.</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>컴퓨터가 꺼져 있고 냉각 중입니다. 이 창을 열어 두세요 — 게임이 자동으로 실행됩니다.</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>다시 시작을 취소할까요?</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>컴퓨터가 이미 꺼져 있습니다. 지금 취소하면 컴퓨터를 직접 다시 시작해야 합니다. 계속할까요?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Cancel Restart</source>
        <translation>다시 시작 취소</translation>
    </message>
</context>
<context>
    <name>ModernActivityBar</name>
    <message>
        <source>No active transfers</source>
        <translation>진행 중인 전송 없음</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1개 대기 중</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>검토 대기 중</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>%1개 일시 중지 또는 중단됨</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>최근 활동</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>전송</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>진행 상황 보기  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>전송 보기  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1개 실패</translation>
    </message>
</context>
<context>
    <name>ModernAppCard</name>
    <message>
        <source>VIRTUAL MACHINE</source>
        <translation>가상 머신</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>데스크톱</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>애플리케이션</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>VM 준비</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>앱 열기</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · 숨김</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>%1 추가 작업</translation>
    </message>
</context>
<context>
    <name>ModernPcCard</name>
    <message>
        <source>CHECKING</source>
        <translation>확인 중</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>호환성</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>페어링 필요</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>이 PC를 사용할 수 있는지 확인하는 중</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>오프라인 · 전원 및 연결 옵션 사용 가능</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>이 클라이언트에서 지원하지 않는 호스트 버전입니다</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>연결하려면 이 PC와 페어링하세요</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>페어링됨, 사용 가능 · 앱 실행 중</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>페어링됨, 사용 가능</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>상태 확인 중…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>호환성 문제</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>페어링 필요</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>온라인 · 페어링됨</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>마지막 세션: %1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>마지막 세션: 연결됨</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>이 기기에 기록된 스트리밍 세션이 없습니다</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>%1 추가 작업</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>마지막으로 사용한 PC</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>내 게이밍 PC</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>디스플레이 설정</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>PC 옵션</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>IDENTITY CONFLICT</source>
        <translation>ID 충돌</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>목록의 다른 PC로 응답함</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>더 이상 자체 인증서로 응답하지 않음</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>ID가 변경됨</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>내 컴퓨터</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>게이밍 PC를 추가하세요</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>Halvenor에 로그인하거나 직접 운영하는 호스트에 연결하세요.</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ 게이밍 PC 추가</translation>
    </message>
</context>
<context>
    <name>ModernPcTile</name>
    <message>
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <source>Check compatibility</source>
        <translation>호환성 확인</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>PC 열기  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>PC 페어링</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>PC 시작</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>PC 옵션</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>파일 보내기…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>호스트 파일 찾아보기…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>게이밍 PC</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>도움말 및 지원</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>고객 포털</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>웹 게임</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>전송</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1개 대기 중</translation>
    </message>
</context>
<context>
    <name>ModernStreamSetup</name>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>설정 안 됨</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>프레임 속도</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>코덱</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>비트레이트</translation>
    </message>
    <message>
        <source>SAVED PREFERENCES</source>
        <translation>저장된 환경설정</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>스트리밍 설정</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>다음 스트리밍을 위해 저장된 설정</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>스트리밍 환경설정</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>환경설정 조정  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis Client가 필요한 포트가 차단되어 있는지 확인하기 위해 네트워크 연결을 테스트하고 있습니다.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>몇 초 정도 걸릴 수 있습니다…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>이 PC에서 Corvantis Client의 연결 테스트 서버에 전혀 연결할 수 없어 네트워크 테스트를 수행하지 못했습니다. 인터넷 연결을 확인하거나 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>이 네트워크는 Corvantis Client를 차단하지 않는 것으로 보입니다. 그래도 연결에 문제가 있으면 PC의 방화벽 설정을 확인하세요.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>인터넷을 통해 스트리밍하려는 경우 게이밍 PC에 Internet Hosting Tool을 설치하고 포함된 Internet Streaming Tester를 실행하여 게이밍 PC의 인터넷 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>PC의 현재 네트워크 연결이 Corvantis Client를 차단하는 것으로 보입니다. 이 네트워크에 연결된 동안에는 인터넷을 통한 스트리밍이 작동하지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>다음 네트워크 포트가 차단되었습니다:</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>이 호스트에는 고정된 인증서가 없습니다. 종료하기 전에 페어링하세요.</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>종료를 요청하는 중 Sunshine에서 예기치 않은 응답을 받았습니다.</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>Sunshine에 연결할 수 없습니다. 호스트가 이미 오프라인인 것으로 간주합니다. 3초 후 닫힙니다...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>종료 요청 시간이 초과되었습니다. 호스트가 이미 오프라인일 수 있습니다. 3초 후 닫힙니다...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>Sunshine 인증에 실패했습니다. 호스트 자격 증명과 권한을 확인하세요.</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>종료 명령이 수락되었습니다.</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>시스템 종료를 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>호스트 ID가 변경되었습니다: 페어링할 때의 인증서를 더 이상 제시하지 않습니다. PIN으로 다시 페어링하거나 삭제하세요.</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>이 호스트에는 고정된 인증서가 없습니다. 먼저 페어링하세요.</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>페어링이 취소되었습니다</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>오디오 캡처 장치가 없습니다. GeForce Experience를 다시 설치하면 이 오류가 해결됩니다.</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>호스트 응답이 %1 MiB보다 큽니다.</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>호스트가 리디렉션(HTTP %1)으로 응답했으며, 이를 따르지 않습니다.</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>%1과(와) 페어링</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>로그인 및 연결</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>PIN으로 페어링 (기존 방식)</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>PIN 페어링 시작</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>PC 상태: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Start Gaming PC</source>
        <translation>게이밍 PC 시작</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>PC 종료</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>모든 앱 보기</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>파일 보내기…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>호스트 파일 찾아보기…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>디스플레이 설정…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>네트워크 테스트</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>PC 이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>PC 삭제</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>세부 정보 보기</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>자격 증명 관리</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>사용자 이름/비밀번호로 페어링</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>PC 강제 종료…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>저장된 자격 증명 지우기</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>ID가 변경됨</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>PIN으로 다시 페어링</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>ID 충돌</translation>
    </message>
</context>
<context>
    <name>PcFileDropArea</name>
    <message>
        <source>Drop files or folders to upload</source>
        <translation>업로드할 파일이나 폴더를 놓으세요</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>게이밍 PC</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>선택한 호스트를 더 이상 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>%1의 GeForce Experience 버전은 이 Corvantis Client 빌드에서 지원되지 않습니다. %1에서 스트리밍하려면 Corvantis Client를 업데이트해야 합니다.</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>호스트 상태 확인 중</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>온라인, 스트리밍 가능</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>온라인, 페어링 필요</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>게이밍 PC</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>지정한 PC에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>이 PC의 인터넷 연결이 Corvantis Client를 차단하고 있습니다. 이 네트워크에 연결된 동안에는 인터넷을 통한 스트리밍이 작동하지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>가능한 해결 방법을 보려면 도움말 버튼을 클릭하세요.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>로컬 네트워크에서 호환되는 호스트를 검색하는 중...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>게이밍 PC에 연결하려면 상단의 &apos;+&apos; 기호를 클릭하세요.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>호스트 PC에서 %1을(를) 입력하세요. 페어링이 완료되면 이 대화 상자가 닫힙니다.</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>호스트 PC에서 Corvantis를 실행 중이라면 Corvantis 웹 UI로 이동하여 PIN을 입력하세요.</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>시뮬레이션된 오류</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>%1의 애플리케이션을 열 수 없습니다. 다시 시도하세요. 계속 실패하면 Corvantis Client를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>%1에서 응답한 게이밍 PC가 없습니다.</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>%1은(는) 더 이상 이 컴퓨터와 페어링되어 있지 않습니다. 앱을 열려면 다시 페어링하세요.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>%1과(와)의 연결이 끊어졌습니다. 전원이 켜져 있고 네트워크에 연결되어 있는지 확인한 다음 다시 여세요.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>%1에 연결하는 중…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>목록의 다른 PC로 응답함</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>%1은(는) %2의 주소이지만 이 PC는 페어링할 때의 인증서를 더 이상 제시하지 않습니다. %2을(를) 다시 설치한 경우 해당 카드에서 PIN으로 다시 페어링하세요. 이제 다른 PC가 이 주소를 사용한다면 %2의 카드를 삭제하고 주소를 다시 추가하세요.</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>더 이상 자체 인증서로 응답하지 않음</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>페어링 실패: 사용자 이름 또는 비밀번호가 올바르지 않습니다. 자격 증명을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>페어링 실패 (HTTP %1). 다시 시도하세요.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience에서 오류를 반환했습니다: %1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>페어링에 실패했습니다. 호스트가 준비되면 다시 시도하세요.</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>이 Sunshine 호스트는 사용자 이름/비밀번호 인증을 지원하지 않습니다. 호스트의 Sunshine 구성에서 &apos;AuthMethod = SQLITE&apos;를 활성화하거나 수동 페어링을 사용하세요.</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>페어링 실패: 호스트에 연결할 수 없습니다. 네트워크 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>페어링 실패: Sunshine이 아직 시작 중입니다. 몇 초 기다린 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation> (오류 %1)</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>PC의 PIN이 일치하지 않습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>호스트 PC에서 이전 세션이 아직 실행 중이면 페어링할 수 없습니다. 실행 중인 게임을 종료하거나 호스트 PC를 다시 시작한 다음 다시 페어링하세요.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>페어링에 실패했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>다른 페어링 시도가 이미 진행 중입니다.</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>실행 중인 앱이 변경되었습니다. 다시 시도하기 전에 앱 목록을 확인하세요.</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>실행 중인 게임은 이 PC에서 시작한 것이 아닙니다. 호스트 PC에서 직접 게임을 종료하거나 처음 게임을 시작한 기기를 사용하세요.</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>실행 중인 앱을 종료하지 못했습니다. 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>파일 선택기를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>파일 선택기 실패: 상위 창을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>파일 선택기 실패: 포털 응답을 수신할 수 없습니다.</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>파일 선택기 실패: %1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>파일 선택기 실패: 포털 응답이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>데스크톱 파일 선택기가 요청을 완료하지 못했습니다.</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>데스크톱 파일 선택기가 너무 많은 파일을 반환했습니다.</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>파일 선택기 실패: 선택한 파일이 없습니다.</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>데스크톱 파일 선택기가 로컬이 아닌 파일을 반환했습니다. 로컬 파일이나 마운트된 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>데스크톱 파일 선택기가 잘못된 로컬 경로를 반환했습니다.</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>놓은 파일의 포털 토큰이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>놓은 파일에 액세스할 수 없음: %1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>놓은 파일 목록이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>포털이 로컬이 아닌 파일 경로를 반환했습니다.</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>PC를 시작하기 전에 강제 종료 요청이 완료될 때까지 기다리세요.</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>시작 중… 5분 30초 남음</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>시작 중… %1분 %2초 남음</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>전원 켜기 요청이 수락됨</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>자동 페어링 계정</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>API 사용자 이름</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>API 비밀번호</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>Corvantis 자격 증명</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Corvantis 사용자 이름</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Corvantis 비밀번호</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>Corvantis 로그인 다시 시도</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>자격 증명을 저장할 수 없습니다. 이번 로그인은 계속할 수 있지만 클라이언트를 다시 시작한 후에는 다시 입력해야 합니다.</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>원격 전원 켜기 (API)</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>원격 전원 켜기 사용</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>자동 페어링 후 앱 자동 열기</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>저장된 게이밍 PC를 시작하면 연결 준비 완료 알림이 표시되므로 웹 게임이 중단되지 않습니다.</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>원격 전원 켜기 진단 기록 (민감 정보 가림)</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>호스트별 설정(VM ID, 모드, 베어메탈)은 서비스 또는 고급 도구에서 자동으로 구성됩니다.</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>기본적으로 일일 사용량 오버레이 표시</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>스트리밍을 시작할 때마다 Corvantis 일일 할당량의 남은 시간을 자동으로 표시합니다.</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>언제든지 Ctrl+Alt+Shift+Y로 전환할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>압축 카메라 캡처가 중지되었습니다. 다시 시도하면 디코딩된 캡처 경로를 사용합니다.</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>잘못된 호스트 카메라 확인 응답입니다.</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>카메라 업로드에 실패했습니다. Linux 호스트의 카메라 설정과 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>호스트 카메라를 다른 세션에서 사용 중입니다.</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>호스트 카메라를 사용할 수 없습니다. v4l2loopback과 권한을 확인하고, 이전 카메라 형식을 점유하고 있는 앱을 닫으세요.</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>카메라 업로드 용량을 초과했습니다.</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>카메라 업로드에 실패했습니다.</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>하드웨어 카메라 프레임 준비에 실패했습니다.</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>하드웨어 카메라 업로드에 실패했습니다.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>카메라 하드웨어 인코딩에 실패했습니다.</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>잘못된 하드웨어 카메라 출력입니다.</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>잘못된 하드웨어 카메라 구성입니다.</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>잘못된 하드웨어 카메라 매개변수 세트입니다.</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>하드웨어 인코더가 지원되는 Annex-B 카메라 스트림을 제공하지 않았습니다.</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>하드웨어 카메라 출력이 제한된 대기열을 초과했습니다.</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>클립보드 전송이 완료되지 않았습니다. 붙여넣기를 보내지 않았습니다. 호스트가 준비되면 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>호스트가 이 클립보드 전송을 거부했습니다. 붙여넣기를 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>호스트 데스크톱 클립보드를 사용할 수 없습니다. 데스크톱 세션을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>이 호스트 세션에서는 기본 클립보드에 액세스할 수 없습니다. 입력 설정에서 레거시 텍스트 입력을 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>클립보드 전송이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>클립보드 전송에는 페어링된 보안 호스트 연결이 필요합니다.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>클립보드 텍스트가 잘못되었거나 1 MiB를 초과합니다.</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>호스트의 클립보드 확인 응답이 잘못되었습니다. 붙여넣기를 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>클립보드 전송에 실패했습니다. 붙여넣기를 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>로컬 클립보드에 텍스트가 없습니다. 파일을 전송하려면 파일 보내기를 사용하세요.</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>일일 허용량을 불러오려면 저장된 Corvantis API 자격 증명이 필요합니다.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>허용량을 새로 고치지 못했습니다: Corvantis 계정이 VM 식별자를 반환하지 않았습니다.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>허용량을 새로 고치지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>클립보드 전송을 시작할 수 없습니다. 붙여넣기를 보내지 않았습니다. 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation>%1 종료 중...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>호스트 파일</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>기존 로컬 대상 폴더</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>선택…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>다운로드 대상 선택</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>로컬 충돌:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>둘 다 유지</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>기존 파일 건너뛰기</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>기존 파일 바꾸기</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>호스트에서 구성한 다운로드 영역만 표시됩니다. Alt+L로 로컬 대상을 편집하고, Alt+D로 선택한 항목을 다운로드합니다.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>로그인 실패 횟수가 너무 많습니다. 24시간 후에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>잘못된 자격 증명</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>요청이 너무 많습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>요청 시간 초과</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>인증 실패</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>인증 실패 (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>원격 전원 켜기</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>이 게이밍 PC의 전원을 켜려면 계정을 입력하세요</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>사용자 이름 또는 식별자</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>비밀번호 또는 비밀 토큰</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>다음을 위해 자격 증명 저장</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>전원 켜기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>RenameHostDialog</name>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>이 PC의 새 이름을 입력하세요:</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>파일을 하나 이상 선택하세요.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Choose local files or folders to upload to %1:</source>
        <translation>%1에 업로드할 로컬 파일 또는 폴더를 선택하세요:</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>선택한 파일 지우기</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/path/to/file (한 줄에 하나씩)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>찾아보기…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>업로드할 파일 선택</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>폴더…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>업로드할 폴더 선택</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>파일이나 폴더를 선택하거나 페어링된 PC에 놓으세요. 폴더는 구조가 유지됩니다. Ctrl+Enter로 업로드합니다.</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>이 폴더 추가</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>선택 항목 추가</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>선택됨: 파일 1개</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>선택됨: 파일 %1개</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU 지원 없이 AV1을 강제로 사용하도록 선택했기 때문에 소프트웨어 디코딩을 사용합니다. 스트리밍 성능이 저하될 수 있습니다.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>호스트 소프트웨어 또는 GPU가 AV1 인코딩을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU 지원 없이 HEVC를 강제로 사용하도록 선택했기 때문에 소프트웨어 디코딩을 사용합니다. 스트리밍 성능이 저하될 수 있습니다.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>호스트 PC가 HEVC 인코딩을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU 지원 없이 H.264를 강제로 사용하도록 선택했기 때문에 소프트웨어 디코딩을 사용합니다. 스트리밍 성능이 저하될 수 있습니다.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>호스트 PC와 클라이언트 PC가 같은 비디오 코덱을 지원하지 않습니다. 스트리밍 성능이 저하될 수 있습니다.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>클라이언트 GPU가 H.264 디코딩을 지원하지 않습니다. 스트리밍 성능이 저하될 수 있습니다.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>H.264 코덱에서는 HDR이 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>이 PC의 GPU는 HDR 스트리밍을 위한 10비트 HEVC 또는 AV1 디코딩을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>호스트 PC가 HDR 스트리밍을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU 지원 없이 HDR을 강제로 사용하도록 선택했기 때문에 소프트웨어 디코딩을 사용합니다. 스트리밍 성능이 저하될 수 있습니다.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>이 PC의 GPU는 HDR 스트리밍을 위한 AV1 Main10 디코딩을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>이 PC의 GPU는 HDR 스트리밍을 위한 HEVC Main10 디코딩을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>호스트 PC와 클라이언트 PC가 같은 HDR 비디오 코덱을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>호스트 PC가 YUV 4:4:4 스트리밍을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>호스트 PC가 선택한 비디오 코덱에서 YUV 4:4:4 스트리밍을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU 지원 없이 YUV 4:4:4를 강제로 사용하도록 선택했기 때문에 소프트웨어 디코딩을 사용합니다. 스트리밍 성능이 저하될 수 있습니다.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>이 PC의 GPU는 선택한 비디오 코덱의 YUV 4:4:4 디코딩을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>선택한 서라운드 사운드 설정은 현재 오디오 장치에서 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>오디오 장치를 열지 못했습니다. 이 세션 동안 오디오를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>%1의 GeForce Experience 버전은 이 Corvantis Client 빌드에서 지원되지 않습니다. %1에서 스트리밍하려면 Corvantis Client를 업데이트해야 합니다.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>원격 데스크톱 마우스 모드를 활성화하면 게임에서 문제가 발생할 수 있습니다.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>소프트웨어 디코딩을 강제하는 설정으로 인해 스트리밍 성능이 저하될 수 있습니다.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>4K 스트리밍에는 GeForce Experience 3.0 이상이 필요합니다.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>연결된 게임패드에 매핑이 없어 사용할 수 없습니다. 도움말 페이지에서 해결 방법을 확인하세요.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>호스트 PC의 GPU가 4K를 초과하는 스트리밍 해상도를 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>H.264 코덱에서는 4K를 초과하는 비디오 해상도가 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>선택한 코덱과 하드웨어 디코딩 강제 설정이 호환되지 않습니다. 이 PC의 GPU는 선택한 코덱의 디코딩을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>이 PC의 GPU에 하드웨어 디코딩 지원이 없어 하드웨어 디코딩 강제 설정을 적용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>선택한 로컬 모니터가 변경되었거나 사용할 수 없습니다. 사용하려는 모니터에서 다시 시작하세요.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>호스트에서 비디오를 받지 못했습니다.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>방화벽 및 포트 포워딩 규칙에서 다음 포트를 확인하세요: %1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>네트워크 연결 상태가 좋지 않습니다. 비디오 비트레이트 설정을 낮추거나 더 빠른 연결을 사용하세요.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>스트리밍을 시작할 때 호스트 PC에서 문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>호스트 PC에 DRM으로 보호된 콘텐츠가 열려 있지 않은지 확인하세요. 호스트 PC를 다시 시작해 볼 수도 있습니다.</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>호스트 PC에서 치명적인 비디오 인코딩 오류가 보고되었습니다.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>HDR 모드를 끄거나, 스트리밍 해상도를 변경하거나, 호스트 PC의 디스플레이 해상도를 변경해 보세요.</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>연결이 종료됨</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>오류 코드: %1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>PC 연결 속도가 느림
비트레이트를 낮추세요</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>PC 연결 상태 불량</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>시작하는 동안 로컬 모니터가 변경되었습니다. 선택한 모니터에서 스트리밍을 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>VM 부팅 완료 대기 중 (%1번째 시도)</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>VM이 실행 중이지만 내부의 스트리밍 서비스(Corvantis Host)가 응답하지 않습니다. VM 콘솔을 열어 게스트에 Corvantis Host가 설치되어 실행 중인지 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>호스트가 오류를 반환했습니다: %1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>비디오 디코더를 초기화할 수 없습니다. 스트리밍 설정을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>Vulkan이 실패했으며 호환되는 HDR 렌더러가 없습니다. 지원되는 비디오 형식으로 다시 연결하세요.</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>디코더 창이 다른 모니터에서 열렸습니다. 선택한 모니터에서 디스플레이 설정을 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>게임패드 마우스 모드 활성
Start를 길게 눌러 비활성화</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>선택한 모니터 또는 기본 모드가 변경되었습니다. 사용하려는 모니터에서 디스플레이 설정을 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>스트리밍 창이 열리기 전에 로컬 모니터가 변경되었습니다. 선택한 모니터에서 다시 시작하세요.</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>스트리밍 창을 만드는 동안 선택한 모니터가 변경되었습니다. 선택한 모니터에서 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>선택한 모니터에서 전체 화면을 열 수 없음: %1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>창 관리자가 스트림을 다른 모니터에 배치했습니다. 선택한 모니터에서 다시 시도하세요. Wayland에서는 전체 화면이나 컴포지터의 창 배치 규칙을 사용하세요.</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>마이크 음소거됨</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>기본 클립보드 협상에 실패했습니다. 다시 시도하기 전에 다시 연결하세요.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>클립보드 텍스트가 잘못되었거나 1 MiB를 초과합니다. 더 큰 콘텐츠는 파일 보내기를 사용하세요.</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>클립보드를 호스트로 보내는 중…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>클립보드 전송이 이미 진행 중입니다.</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>카메라 켜짐 - Ctrl+Alt+Shift+B: 끄기</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>호스트 클립보드가 준비되었습니다. 입력 또는 포커스 변경으로 자동 붙여넣기가 취소되었습니다. 애플리케이션의 붙여넣기 동작을 사용하세요.</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>호스트 클립보드가 준비되었습니다.</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>호스트 클립보드가 준비되었지만 붙여넣기 키를 보낼 수 없습니다. 애플리케이션의 붙여넣기 동작을 사용하세요.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Corvantis Client cannot open its window: no X11 or Wayland session and no DRM display device was found. Start it in a desktop session, or use one of the command-line actions that need no window (see --help).</source>
        <translation>Corvantis Client 창을 열 수 없습니다: X11 또는 Wayland 세션과 DRM 디스플레이 장치를 찾지 못했습니다. 데스크톱 세션에서 실행하거나, 창이 필요 없는 명령줄 작업 중 하나를 사용하세요 (--help 참조).</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>%1 재개 중...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>%1 시작 중...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>%1 시작 실패: 오류 %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>방화벽 및 포트 포워딩 규칙에서 다음 포트를 확인하세요: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>이 PC의 인터넷 연결이 Corvantis Client를 차단하고 있습니다. 이 네트워크에 연결된 동안에는 인터넷을 통한 스트리밍이 작동하지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>팁:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>%1을(를) 눌러 세션 연결 해제</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>설정 중에 클라이언트 화면이 변경되었습니다. 새 화면에 맞추려면 스트리밍을 다시 시작하세요.</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>장치 진단 정보를 수집하려면 조이스틱/휠 전달을 활성화한 상태로 스트리밍을 시작하세요.</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>문서 폴더를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>진단 보고서를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>진단 보고서를 완료할 수 없습니다.</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>진단 정보 저장됨: %1</translation>
    </message>
</context>
<context>
    <name>SunshineCredentialsDialog</name>
    <message>
        <source>Sunshine Credentials – %1</source>
        <translation>Sunshine 자격 증명 – %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>Sunshine 자격 증명</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>이 호스트의 Sunshine 웹 UI 자격 증명을 입력하세요</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>다음을 위해 자격 증명 저장</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>저장 후 다시 시도</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>SystemProperties</name>
    <message>
        <source>Display %1</source>
        <translation>디스플레이 %1</translation>
    </message>
</context>
<context>
    <name>TransfersDialog</name>
    <message>
        <source>File transfers</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>폴더 계획 중</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>준비 중</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>보내는 중</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>받는 중</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>저장 / 확인 중</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>취소 중</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>중단됨 — 재개 가능</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>완료 미확인</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>검토 대기 중</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>건너뜀</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>약 %1초 남음</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>전송 %1개가 대기 중입니다. 이 패널을 닫아도 계속 실행됩니다.</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>전송 %1개를 재개할 수 있습니다. 각 전송의 메시지를 확인하고 필요하면 파일 또는 폴더 액세스를 복원하세요. 호스트 보관 한도가 적용됩니다.</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>전송과 결과는 지우기 전까지 클라이언트를 다시 시작해도 보존됩니다.</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>업로드 충돌:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>둘 다 유지</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>기존 파일 건너뛰기</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>기존 파일 바꾸기</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>대역폭…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>검토한 전송 승인</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>모두 재개</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>모두 일시 중지</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>대기 중인 항목 취소</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>실패한 항목 다시 시도</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>완료된 항목 지우기</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>기록 지우기…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>대상: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Locate destination…</source>
        <translation>대상 위치 지정…</translation>
    </message>
    <message>
        <source>Locate source…</source>
        <translation>원본 위치 지정…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>업로드 다시 시도 (사본이 하나 더 생길 수 있음)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>아직 전송 없음</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>페어링된 PC에서 파일을 열어 파일을 보내거나 호스트 파일을 찾아보세요. 전송 기록은 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>페어링된 PC에서 파일 보내기…를 사용해 파일을 추가하세요.</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>전송 기록을 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>실패, 취소, 일시 중지 및 중단된 전송을 포함한 모든 비활성 항목을 제거합니다. 제거된 일시 중지 작업은 재개되지 않습니다. 실행 중이거나 대기 중인 전송은 계속되며 완료된 파일은 유지됩니다. 안전하게 정리할 수 없는 복구 데이터는 보호된 상태로 남으며, 유지된 호스트 데이터는 정상적으로 만료됩니다.</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>전송 대역폭</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>페이로드 제한 (KiB/s, 0 = 무제한). 변경 사항은 진행 중인 전송에 적용됩니다.</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>스트리밍 중 줄이기</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>원래 대상 위치 지정</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>원래 원본 위치 지정</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>포털 권한이 만료된 경우 원래 대상 폴더를 다시 선택하세요. 숨겨진 복구 파일은 그대로 두세요. 재개 시 디렉터리 소유권과 저장된 내용을 확인하며, 다른 폴더는 완료되지 않은 다운로드를 이어받을 수 없습니다.</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>포털 권한이 만료된 경우 원래 파일을 다시 선택하거나 새 로컬 경로를 입력하세요. 재개 시 보내기 전에 내용을 확인합니다.</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>원래 대상 폴더</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>로컬 원본 경로</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>찾아보기…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>다운로드 대상 위치 지정</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>원본 폴더 위치 지정</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>원본 파일 위치 지정</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>일시 중지된 이 폴더 전체의 원본 루트 업데이트</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>Corvantis Client 업데이트 사용 가능: 버전 %1</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>브라우저에서 열기</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>Corvantis Client가 이 컴퓨터에서 웹 브라우저를 열 수 없습니다. 이 주소를 직접 브라우저에서 여세요:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>주소 복사</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>비피크</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>피크</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>사용 타이머를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>사용 요금제를 사용할 수 없습니다. 오늘 일정을 다운로드하려면 원격 전원 켜기로 인증하세요.</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>사용량 추적이 일시 중지되었습니다.</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>세션 종료 예정. 크레딧으로 연장하세요</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>할당 시간대 외 (EST)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>다음: %1, %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Remaining: %1 (%2 s)</source>
        <translation>남은 시간: %1 (%2초)</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>남은 시간을 확인할 수 없음</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>총 한도: %1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>총 한도: --</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>일일 허용량 데이터를 가져오는 중...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>%1초 후 허용량 가져오기를 다시 시도합니다...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>남은 크레딧: %1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>크레딧 경고: 남은 크레딧이 %1 미만입니다.</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>현재 시간 (EST): %1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>시간 허용량을 불러오지 못했습니다. 새로 고치세요.</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>Corvantis 자격 증명을 새로 고치는 중…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>로그인 후에도 Corvantis 서비스가 일일 허용량 요청을 다시 거부했습니다.</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>요금제 응답에 JSON 객체가 없습니다</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>요금제 응답에 시간대 정의가 없습니다</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>요금제 엔드포인트가 사용 가능한 시간대를 반환하지 않았습니다</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>비피크 (기본값)</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>피크 (기본값)</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>기본 사용 요금제</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>요금제 응답에 시간대가 너무 많습니다</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>가상 머신 중지됨</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>가상 머신 종료 중</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>VM 연결 준비 완료</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>가상 머신 준비 중</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>%1이(가) 중지되었습니다. AMD GPU를 패스스루한 경우 VM을 중지해도 호스트 앱에서 GPU가 복원되지 않습니다. 호스트 GPU 앱을 사용하기 전에 호스트를 종료하고 전원이 꺼졌는지 확인한 다음, 6분을 기다린 후 게이밍/베어메탈 모드를 시작하세요.</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>%1의 즉시 전원 끄기를 요청하고 확인을 기다리는 중입니다.</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>%1의 정상 종료를 요청하고 OS의 전원이 꺼지기를 기다리는 중입니다.</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>GPU 패스스루가 활성화되었으며 게스트의 Corvantis Host 서비스에 연결할 수 있습니다. 연결하려면 데스크톱 또는 앱을 선택하세요.</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>GPU 할당을 확인하고 VM 내부의 Corvantis Host를 기다리는 중입니다. GPU를 준비하는 동안 호스트 연결이 잠시 끊길 수 있습니다. 최대 4분이 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>VM을 준비해도 스트리밍은 시작되지 않습니다. 준비가 완료되면 데스크톱 또는 앱을 선택하세요.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>대기 중지</translation>
    </message>
</context>
<context>
    <name>VmTransitionManager</name>
    <message>
        <source>The selected VM did not confirm shutdown within 240 seconds. Check its status before trying again.</source>
        <translation>선택한 VM이 240초 안에 종료를 확인하지 않았습니다. 다시 시도하기 전에 상태를 확인하세요.</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>VM이 240초 안에 준비되지 않았습니다. GPU 할당과 VM 내부의 Corvantis Host 서비스를 확인하세요. VM이 아직 시작 중일 수 있습니다.</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>호스트가 페어링된 인증서와 다른 인증서를 제시했습니다.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>호스트 주소를 알 수 없습니다. 호스트를 새로 고치고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>이 호스트에는 고정된 인증서가 없습니다. 모드를 변경하기 전에 페어링하세요.</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>호스트 종료 실패: %1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>인증에 실패했습니다. 저장된 호스트 자격 증명을 확인하세요.</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>VM ID를 확인할 수 없습니다. 중지하기 전에 VM 목록을 새로 고치세요.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>이 호스트에는 고정된 인증서가 없습니다. VM을 중지하기 전에 페어링하세요.</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>종료하기 전에 선택한 VM을 확인하는 중...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>선택한 VM이 사라졌거나, 교체되었거나, 확인할 수 없습니다. 더 이상 중지 요청을 보내지 않습니다. VM 목록을 새로 고치세요.</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>ID를 확인하는 VM 중지를 지원하려면 Corvantis Host를 업데이트하세요.</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>선택한 VM OS의 전원이 꺼지기를 기다리는 중...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>선택한 VM의 전원 상태를 확인할 수 없습니다. 중지하기 전에 상태를 새로 고치세요.</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>종료 응답이 중단됨 — 선택한 VM을 확인하는 중...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>VM 중지 실패: %1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>VM 중지 중 호스트에서 예기치 않은 응답을 받았습니다</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>호스트가 선택한 VM의 ID를 확인하지 않았습니다. 다시 시도하기 전에 상태를 새로 고치세요.</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>VM이 중지되었습니다. AMD GPU를 패스스루한 경우, 호스트 GPU 앱으로 돌아가려면 호스트 종료, 전원 꺼짐 확인, 6분 대기 후 게이밍/베어메탈 모드 시작이 필요합니다.</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>호스트 ID를 확인할 수 없습니다. VM을 준비하기 전에 호스트를 새로 고치세요.</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>VM ID와 GPU 준비 상태가 확인되지 않았습니다. VM 목록을 새로 고치고, 그래도 준비 상태 정보를 사용할 수 없으면 Corvantis Host를 업데이트하세요.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>이 호스트에는 고정된 인증서가 없습니다. VM을 준비하기 전에 페어링하세요.</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>VM GPU 준비 상태를 확인하는 중...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>호스트가 잘못된 VM 준비 상태 응답을 반환했습니다.</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>호스트 ID가 변경되었거나 준비 상태 보고가 지원되지 않습니다. 호스트를 새로 고치고 Corvantis Host를 업데이트하세요.</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>이 VM의 GPU 준비 상태를 확인할 수 없습니다. VM 목록을 새로 고치고 Corvantis Host가 VM별 준비 상태를 지원하는지 확인하세요.</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>호스트가 이 VM의 GPU 준비 상태를 새로 고치기를 기다리는 중...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>선택한 VM이 교체되었습니다. 새로 고친 앱 목록에서 다시 선택하세요.</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>이 호스트에 사용 가능한 물리 GPU가 없습니다. 기존 전원 제어로 게이밍/베어메탈 모드를 시작한 다음 VM을 다시 준비하세요.</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>연결 준비 완료 — GPU 패스스루 활성</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>GPU가 이 VM에 할당되어 있지 않습니다. 이 VM을 준비하기 전에 어떤 VM이 GPU를 사용 중인지 확인하세요.</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>GPU 준비 중 VM에서 오류가 보고되었습니다.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>GPU 패스스루 준비 중...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>GPU 할당됨 — 게스트 연결 프록시 대기 중...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>GPU 할당됨 — VM 내부의 Corvantis Host 대기 중...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>GPU 소유권, ROM, 펌웨어 및 VM 도우미 호환성을 확인하는 중...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>GPU 사전 점검 중 인증에 실패했습니다. 저장된 호스트 자격 증명을 확인하세요.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>GPU 시작 사전 점검을 완료할 수 없습니다. 호스트 연결을 확인하고 호환되는 Corvantis Host VM 지원 구성 요소를 설치하세요.</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>호스트가 잘못된 GPU 사전 점검 응답을 반환했습니다.</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>호스트가 GPU 준비를 차단했습니다.</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>GPU 사전 점검 중 VM/호스트 ID가 변경되었습니다. VM 목록을 새로 고치세요.</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>GPU 사전 점검을 통과했습니다. GPU를 연결하려면 실행 중인 이 VM을 다시 시작해야 합니다.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>GPU 패스스루를 준비하고 VM을 시작하는 중...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>준비 중 호스트 연결이 끊김 — VM 준비 완료 대기 중...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>VM 준비 요청됨 — GPU 할당 및 Corvantis Host 대기 중...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>호스트 응답이 너무 컸습니다.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>GPU 시작 사전 점검을 완료할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>WEBGPU 확인 중</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>WEBGPU 사용 불가</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>WEBGPU 확인 안 됨</translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Join our community on Discord</source>
        <translation>Discord 커뮤니티에 참여하세요</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>게이밍 PC 추가</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>고객 포털</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>연결 테스트</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>PC 추가</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>도움말, 계정 및 도구</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>도움말 및 지원</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>고객 포털</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>인터넷 속도 테스트</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>Discord 커뮤니티</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>파일 전송 (%1개 대기 중)</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>파일 전송</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>종료하시겠습니까?</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis Client가 제대로 작동하는 하드웨어 가속 비디오 디코더를 감지하지 못했습니다. 이 구성에서는 스트리밍 성능이 크게 저하될 수 있습니다.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>이 문제 해결에 대한 자세한 내용은 도움말 버튼을 클릭하세요.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>XWayland에서는 하드웨어 가속이 작동하지 않습니다. XWayland에서 계속하면 스트리밍 성능이 저하될 수 있습니다. QT_QPA_PLATFORM=wayland로 실행하거나 X11로 전환해 보세요.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>자세한 내용은 도움말 버튼을 클릭하세요.</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>이 버전의 Corvantis Client는 사용 중인 PC에 최적화되어 있지 않습니다. 최상의 스트리밍 성능을 위해 Corvantis Client의 &apos;%1&apos; 버전을 다운로드하세요.</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>Corvantis Client가 매핑이 없는 게임패드를 감지했습니다:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>게임패드를 매핑하는 방법은 도움말 버튼을 클릭하세요.</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>파일 전송: %1개 대기 중 — 진행 상황 보기</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>검토 대기 중인 파일 전송 — 열기</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>파일 전송: %1개 일시 중지 또는 중단됨 — 재개</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>파일 전송 완료 — 결과 보기</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>이 PC는 더 이상 준비 상태가 아닙니다. 게이밍 PC를 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>파일 전송: %1개 실패 — 이유 보기</translation>
    </message>
</context>
</TS>
