<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>Добавить игровой ПК</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>Дайте этому ПК имя (необязательно)</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>Хорошему ПК — хорошее имя. Как назовёте свой? (Совсем необязательно)</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>Имя игрового ПК (необязательно)</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Введите IP-адрес хост-ПК:</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>IP-адрес хоста</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>Добавить IP хоста</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Войдите, чтобы запустить игровой ПК и выполнить сопряжение</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>Если не изменить лимит сеанса, игровой ПК автоматически выключится через 2 часа. Лимит можно увеличить до 12 часов на сайте учётной записи.</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>Открыть сайт учётной записи</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Имя пользователя или идентификатор</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Пароль или секретный токен</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>Использовать те же данные для Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>Учётные данные Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>Имя пользователя Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>Пароль Corvantis Host</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>Сохранить учётные данные на этом устройстве</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Запустить и сопрячь</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>Указать IP хоста вручную</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>Вернуться к автосопряжению</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Видеодекодер</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Автоматически (рекомендуется)</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Принудительно программное декодирование</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Принудительно аппаратное декодирование</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Видеокодек</translation>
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
        <translation>AV1 (экспериментально)</translation>
    </message>
    <message>
        <source>Enable HDR (Experimental)</source>
        <translation>Включить HDR (экспериментально)</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Трансляция будет поддерживать HDR, но некоторым играм для включения режима HDR может потребоваться HDR-монитор на хост-ПК.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>Трансляция HDR не поддерживается на этом ПК.</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>Включить YUV 4:4:4 (экспериментально)</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Подходит для трансляции рабочего стола и игр с большим количеством текста, но не рекомендуется для динамичных игр.</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>Снять ограничение битрейта (экспериментально)</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>Открывает очень высокие значения битрейта для хостов Sunshine. Используйте только при трансляции по проводной локальной сети Ethernet.</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Автоматически находить ПК в локальной сети (рекомендуется)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Автоматически обнаруживать заблокированные подключения (рекомендуется)</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Показывать статистику производительности при трансляции</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Отображать сведения о производительности трансляции в реальном времени.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>Во время трансляции её можно в любой момент переключить сочетанием Ctrl+Alt+Shift+S или Select+L1+R1+X.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Оверлей производительности не поддерживается на Steam Link и Raspberry Pi.</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Продолжить игру</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Выйти из игры</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>Подготовить ВМ к подключению GPU</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>Подключиться к ВМ</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Запустить игру</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Прямой запуск</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Запускать это приложение сразу при выборе хоста, минуя сетку приложений.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Скрыть игру</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Скрыть эту игру из сетки приложений. Чтобы открыть скрытые игры, щёлкните хост правой кнопкой мыши и выберите «%1».</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Показать все приложения</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Остановить ВМ</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Принудительно остановить ВМ</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>Выбранная ВМ больше недоступна или её идентификатор изменился. Обновите список ВМ и выберите её снова.</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>Операция с ВМ уже выполняется.</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Готово к подключению — проброс GPU активен</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>Состояние ВМ недоступно</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>Готовность GPU не проверена</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>GPU назначен — ожидание подключения гостевой системы</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>Требуется подготовка GPU</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>ВМ не готова к подключению</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>Недоступно, пока активен проброс GPU</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>В сети и готово к запуску</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>ВМ запускается</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>Ошибка ВМ</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>Готовность GPU не проверена — выберите для проверки</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>GPU назначен — ожидание Corvantis Host и прокси подключения</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>ВМ работает без проброса GPU — выберите для подготовки</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>ВМ остановлена; при выборе она будет запущена</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>Недоступно, пока GPU занят ВМ</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>Ожидание операции с ВМ</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>Приложение запущено · Можно продолжить</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>Готово к запуску</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>Можно продолжить · Проброс GPU активен</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>Готово к подключению · Проброс GPU активен</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>GPU назначен · Ожидание гостевой системы</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>ВМ остановлена</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>Выбранное приложение больше недоступно. Выберите его снова.</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>Запущенное приложение изменилось. Проверьте список приложений, прежде чем повторить попытку.</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>Выбранное приложение изменилось или больше не готово к запуску. Выберите его снова.</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>На этом компьютере, похоже, нет приложений, или некоторые приложения скрыты</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>ВСЕ ПРИЛОЖЕНИЯ / ВКЛЮЧАЯ СКРЫТЫЕ</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>ВАШИ ПРИЛОЖЕНИЯ И ВИРТУАЛЬНЫЕ МАШИНЫ</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>Показано записей: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Вы уверены, что хотите выйти из %1? Весь несохранённый прогресс будет потерян.</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>Действие с приложением недоступно</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>Это приложение не является ВМ и не может быть запущено как ВМ.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>Идентификатор ВМ недоступен. Обновите список ВМ, прежде чем останавливать её.</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>Не удалось открыть диалог перезапуска. Обновите или переустановите Corvantis Client.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Адрес хоста неизвестен. Обновите хост и повторите попытку.</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Остановить ВМ</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Принудительно остановить ВМ</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>Подготовить проброс GPU</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>%1 работает без проброса GPU. Подготовка перезапустит ВМ и может прервать трансляцию с хоста. Сначала сохраните работу. Продолжить?</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>Принудительно остановить %1? ВМ будет немедленно выключена без корректного завершения работы, как при отключении питания. Несохранённые данные будут потеряны. Продолжить?</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>Остановить %1? Несохранённые данные в этой ВМ могут быть потеряны.</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>Ошибка ВМ</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>Нет сохранённых учётных данных</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>Для этого хоста не сохранены учётные данные Sunshine. Сохраните имя пользователя и пароль через «Управление учётными данными» в настройках и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>Настройки звука</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Конфигурация звука</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Стерео</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>Объёмный звук 5.1</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>Объёмный звук 7.1</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Отключать динамики хост-ПК во время трансляции</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Чтобы настройка вступила в силу, перезапустите текущую игру</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>Отключать звук трансляции, когда окно Corvantis Client неактивно</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Отключает звук Corvantis Client, когда вы переключаетесь через Alt+Tab или щёлкаете по другому окну.</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>Автоматическое сопряжение</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Войдите, чтобы запустить игровой ПК и выполнить сопряжение</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Имя пользователя или идентификатор</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Пароль или секретный токен</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Запомнить учётные данные</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Запустить и сопрячь</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>AutoPairFlow</name>
    <message>
        <source>Gaming PC</source>
        <translation>Игровой ПК</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>Произошла ошибка — см. сообщение…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Введите имя пользователя и пароль.</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>Повторный вход в Corvantis…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>Аутентификация API (онлайн-панель управления)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Учётные данные сопряжения Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Аутентификация для выключения</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>Учётные данные сохранены: %1</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>Сопряжение выполнено, но не удалось сохранить %1. Проверьте настройки хранилища учётных данных.</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>Время ожидания сопряжения истекло: хост Corvantis ещё запускался. Подождите несколько секунд и повторите попытку.</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>Игровой ПК в сети — выполняется сопряжение…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>Сопряжение выполнено, но учётные данные сохранить не удалось. Повторите через «Управление учётными данными».</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>Требуются учётные данные Corvantis — %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>Требуются учётные данные Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Имя пользователя Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Пароль Corvantis</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>BasicSettingsGroup</name>
    <message>
        <source>Basic Settings</source>
        <translation>Основные настройки</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Разрешение и FPS</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>Это фиксированные значения ручной трансляции. Найденные предустановки показывают размер каждого монитора в пикселях; они не следуют за окном. Для автоматического согласования на мониторе, где начинается трансляция, используйте меню «Настройка дисплея» ПК.</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>Слишком высокие для вашего ПК или сети значения могут вызывать задержки, рывки или ошибки. Поддержка декодера проверяется на выбранном мониторе при запуске трансляции.</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>Собственное: %1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>Собственное (без выреза): %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>Другое (%1 FPS)</translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation>Битрейт видео:</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>Битрейт видео: %1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Уменьшите битрейт при медленном подключении. Увеличьте его, чтобы повысить качество изображения.</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>По умолчанию (%1 Mbps)</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Режим отображения</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Полноэкранный режим обычно обеспечивает наилучшую производительность, но окно без рамки может лучше работать с такими функциями, как Spaces в macOS, Alt+Tab, программы для снимков экрана, экранные оверлеи и т. п.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полноэкранный</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Окно без рамки</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Оконный</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(рекомендуется)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Отключение V-Sync снижает задержку отрисовки ниже кадра, но может вызывать заметные разрывы изображения</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Равномерность кадров</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Выравнивание кадров уменьшает микрорывки, задерживая кадры, пришедшие слишком рано</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>Пользовательские разрешения официально не поддерживаются GeForce Experience, поэтому разрешение экрана хоста не будет изменено. Его нужно установить вручную в игре.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Разрешения, не поддерживаемые клиентом или хост-ПК, могут вызывать ошибки трансляции.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Введите своё разрешение:</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Введите свою частоту кадров:</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>Веб-игры</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>Подключиться к игровому ПК</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>Принудительно выключить этот игровой ПК (требуется подтверждение).</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>Скрыть это уведомление.</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>Осталось %1 мин %2 с</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>Запуск в фоновом режиме</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>Подготовка к запуску %1…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>Этот ПК удалён. Выберите ПК для повторного запуска.</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>%1 готов к подключению. Завершайте игру, когда вам удобно.</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>%1 больше не в сети. Вернитесь к списку игровых ПК, чтобы проверить его состояние.</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>%1 в сети, но версия его сервера трансляции не поддерживается.</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>%1 запускается — сыграйте в веб-игру, пока ждёте.</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>Введите данные учётной записи включения, чтобы запустить %1.</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>%1 отвечает. Проверка службы трансляции…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>Отслеживание запуска остановлено. Проверьте состояние ПК перед подключением.</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>Подготовка принудительного выключения %1…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>Служба трансляции ещё не готова. Проверьте ПК и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>Камера выключена.</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>Выбранная камера недоступна. Выберите камеру в настройках.</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>Локальная камера не найдена.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Запуск камеры…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>Эта камера не поддерживает выбранное разрешение или частоту кадров. Выберите поддерживаемый режим.</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>Не удалось получить доступ к камере. Проверьте разрешения и не используется ли она другим приложением.</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>Камера отключена, или доступ к ней отозван.</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>Камера недоступна. Включите проброс камеры на Linux Host и переподключитесь.</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>Этот хост не поддерживает выбранный режим камеры.</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 Переключение способа передачи камеры…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>Камера ВКЛ — %1x%2, до %3 FPS · %4 — Ctrl+Alt+Shift+B: выкл.</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>Захват или передача с камеры перестали продвигаться.</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>Не удалось настроить сеанс камеры.</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Камера по умолчанию</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>Захват с камеры не соответствует выбранному разрешению или формату.</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>Кадр камеры превышает ограничение выбранного режима.</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>Ошибка кодирования видео с камеры.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Ошибка аппаратного кодирования видео с камеры.</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>Неожиданные выходные данные кодировщика камеры.</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>Не удалось запустить сжатый поток камеры.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>Проброс камеры (Linux Host)</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>Сохранённая камера (обновите для просмотра)</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Камера по умолчанию</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>Обновить список камер</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>Во время трансляции нажмите Ctrl+Alt+Shift+B, чтобы включить или выключить камеру. В начале каждого сеанса она выключена. Требуются Qt 6.4+ Multimedia и настроенная виртуальная камера на Linux Host. Используется поток H.264/H.265 камеры, если он доступен, иначе аппаратный H.264, затем совместимый режим JPEG. Выбранный способ отображается в состоянии камеры. Для более высоких режимов нужны соответствующие возможности камеры и достаточная пропускная способность клиента, хоста и сети.</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>Разрешение и частота кадров камеры</translation>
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
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.</source>
        <translation>Перед запуском этого приложения в режиме bare metal хост нужно выключить. После выключения подождите 6 минут, прежде чем снова запускать хост Bare Metal.</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Продолжить игру</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Выйти из игры</translation>
    </message>
</context>
<context>
    <name>ClassicPcGrid</name>
    <message>
        <source>WEB</source>
        <translation>ВЕБ</translation>
    </message>
</context>
<context>
    <name>CliHost</name>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Не удалось подключиться к %1</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>Компьютер %1 не сопряжён. Откройте Corvantis Client и выполните сопряжение, прежде чем получать список игр.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Подключение к ПК...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Сопряжение... Введите «%1» на %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Сопряжение успешно выполнено</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 уже сопряжён</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>%1, ПК по адресу %2, сопряжён как отдельный ПК: это другой ПК, а не %3, который оставлен без изменений. Если %3 больше нет, удалите его в Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Подключение к ПК...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Выход из приложения...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>Не удалось найти приложение %1</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Подключение к ПК...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Загрузка списка приложений...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Вы уверены, что хотите выйти из %1? Весь несохранённый прогресс будет потерян.</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>Компьютер %1 не сопряжён. Откройте Corvantis Client и выполните сопряжение, прежде чем начинать трансляцию.</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Не удалось выйти из приложения, причина: %1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>Идентификатор %1 изменился: он больше не предъявляет сертификат, с которым был сопряжён. Если его переустановили, выполните сопряжение заново командой &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; и введите этот PIN-код на хосте; в противном случае удалите его в Corvantis Client.</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>%1 не отвечает по адресу %2: ПК по этому адресу — %3, другой ПК из вашего списка. Если %1 больше нет, удалите его в Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>%1 теперь отвечает под идентификатором, которым этот клиент не может назвать хранимые о нём данные, поэтому его запись оставлена без изменений.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>ПК по адресу %1 отвечает с идентификатором %2 — другого ПК из вашего списка, поэтому он не был добавлен, а %2 оставлен без изменений. У каждого ПК должен быть собственный идентификатор: проверьте ПО хоста на ПК по адресу %1, затем выполните сопряжение заново.</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>%1 теперь отвечает с идентификатором %2 — другого ПК из вашего списка, поэтому обе записи оставлены без изменений. У каждого ПК должен быть собственный идентификатор: проверьте ПО хоста на %1, затем выполните сопряжение заново.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>ПК по адресу %1 отвечает с идентификатором %2, но является другим ПК, поэтому сопряжение с ним не выполнено, а %2 оставлен без изменений. У каждого ПК должен быть собственный идентификатор: проверьте ПО хоста на ПК по адресу %1, затем выполните сопряжение заново.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Сопряжён</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Не сопряжён</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Имя: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Состояние: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Активный адрес: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Локальный адрес: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Удалённый адрес: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>Адрес IPv6: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Адрес, заданный вручную: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC-адрес: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Состояние сопряжения: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID запущенной игры: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>Порт HTTPS: %1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>Не удалось инициировать выключение системы.</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>Неверный выбор ПК.</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>Этот ПК сейчас не в сети.</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>Выключение хоста не поддерживается для этого ПК.</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>Для этого ПК нет доступного адреса.</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>Отсутствует сертификат хоста. Сначала выполните сопряжение с этим ПК, затем повторите попытку.</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>Для выключения хоста нужны сохранённые учётные данные Sunshine для этого ПК. Сохраните их через «Управление учётными данными» и повторите попытку.</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>Выключение не подтверждено: %1 не ответил. Возможно, он уже выключен или недоступен из этой сети.</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Идентификатор изменился</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Конфликт идентификаторов</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Сохранение…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>CustomValueDialog</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Введите целое число от %1 до %2.</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Вы уверены, что хотите удалить «%1»?</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>Этот ПК находится по адресу %1 (%2).</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>Этот ПК больше недоступен. Отмените и выберите его снова.</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>Выберите настройку дисплея для этого клиентского устройства и этого ПК. Автоматическое согласование использует экран, на котором вы начинаете трансляцию, с частотой 60 Гц / 60 FPS. Проверка повторяется перед каждой трансляцией, но никогда во время игры.</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>Это приложение ВМ, работающее через прокси. Чтобы согласовать его дисплей автоматически, выполните сопряжение с собственной записью хоста ВМ и используйте там «Настройку дисплея». Дисплей физического игрового ПК изменён не будет. Для этого подключения задайте дисплей гостевой системы и разрешение клиента вручную.</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>Не удалось определить собственный режим пикселей текущего монитора. Проверьте подключение дисплея и повторите автоматический режим или выберите ручной.</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>При ручной настройке сохраняются разрешение и FPS из настроек клиента. На хосте откройте параметры дисплея операционной системы, выберите дисплей трансляции (VDD в Windows) и установите то же разрешение. Начните с 60 Гц и 60 FPS. Этот выбор можно изменить позже в меню «Настройка дисплея» ПК.</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>Используются ваши ручные настройки трансляции.</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>Проверка выбранного ПК перед применением %1 × %2 при 60 Гц…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>Хост не поддерживает разрешение вашего экрана %1 × %2 при 60 Гц. Выберите поддерживаемое разрешение ниже (сначала с ближайшим соотношением сторон) или настройте обе стороны вручную в параметрах дисплея и настройках клиента.</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>Клиент и хост согласованы: %1 × %2 при 60 Гц / 60 FPS.</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>Монитор клиента изменился, пока запрос к хосту выполнялся. Режим хоста, возможно, уже изменён. Проверьте его или повторите автоматическое согласование для монитора, показанного выше.</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>Монитор клиента изменился. Автоматическое согласование будет использовать монитор, показанный выше; повторите, чтобы проверить его поддерживаемые режимы.</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>Требуется сопряжённое подключение к хосту с проверенным сертификатом. Выполните сопряжение с этим ПК, прежде чем использовать автоматическое согласование.</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>Применение и проверка режима дисплея хоста…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>Проверка поддерживаемых режимов выбранного дисплея хоста…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>Изменение дисплея не подтверждено. Возможно, оно уже применено. Проверьте параметры дисплея хоста перед повтором или продолжите с ручными настройками клиента.</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Этот хост не предоставил проверенный список режимов дисплея. Обновите хост до версии с поддержкой согласования дисплея или настройте вручную: выберите дисплей трансляции в параметрах дисплея хоста, затем задайте то же разрешение и 60 FPS в настройках клиента.</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Этот хост не предоставил совместимый список режимов дисплея. Обновите хост до выпуска с поддержкой согласования дисплея или настройте вручную: выберите дисплей трансляции в параметрах дисплея хоста, затем задайте то же разрешение и 60 FPS в настройках клиента.</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>Ответ дисплея не соответствует выбранному хосту. Трансляция не будет запущена автоматически.</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>Хосту не удалось согласовать этот дисплей. Настройте вручную или повторите попытку, когда хост будет свободен.</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>Автоматическое управление дисплеем недоступно. Настройте дисплей хоста и разрешение клиента вручную.</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>Хост вернул неполные идентификационные данные дисплея. Настройте вручную.</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>Хост не подтвердил запрошенное разрешение и частоту обновления. Проверьте его параметры дисплея вручную.</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>Хост вернул недопустимый список режимов.</translation>
    </message>
    <message>
        <source>%1 × %2 at 60 Hz</source>
        <translation>%1 × %2 при 60 Гц</translation>
    </message>
</context>
<context>
    <name>DisplayMatchDialog</name>
    <message>
        <source>Display Setup</source>
        <translation>Настройка дисплея</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>Монитор %1: %2 × %3 собственных пикселей. Автоматически по умолчанию: 60 Гц / 60 FPS.</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>Монитор %1: собственный режим пикселей недоступен. Настройте вручную или повторите после проверки подключения дисплея.</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>Запомнить для этого экрана и ПК</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>Дисплей хоста может ненадолго погаснуть. Отмена сейчас не отменит изменение режима, уже принятое хостом.</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>Автоматическое согласование (рекомендуется)</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Ручная настройка</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>Использовать выбранное поддерживаемое разрешение</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>Использовать ручные настройки для этого ПК</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>Повторить автоматическое согласование</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>FileTransferManager</name>
    <message>
        <source>Cannot clear local download state; restore its destination access first.</source>
        <translation>Невозможно очистить локальное состояние скачивания: сначала восстановите доступ к папке назначения.</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>Невозможно очистить сохранённую историю передач.</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>Лимит очереди передач</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>Нет неактивной истории для очистки. Выполняющиеся и ожидающие передачи сохраняются.</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>Невозможно сохранить запрос на очистку истории. Восстановите доступ к хранилищу клиента перед очисткой.</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>Удалено неактивных записей: %1. Выполняющиеся и ожидающие передачи продолжаются; завершённые файлы сохранены.</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>Итог: новых файлов — %1, сохранить обе копии — %2, пропустить — %3, заменить — %4, папок — %5.</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>Идентификатор хоста или сопряжение изменились. Выберите нужный хост снова.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Клиент закрыт. Сохранённые сеансы хоста истекут автоматически.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>Достигнут лимит очереди передач. Удалите завершённые записи, прежде чем добавлять новые.</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>Выбранный хост недоступен или больше не сопряжён.</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>Выбранный хост изменился во время предоставления доступа к файлам. Выберите его снова.</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>Выбор файлов</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>Хост недоступен или не сопряжён.</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>Чтение разрешённой папки хоста…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>Идентификатор хоста изменился; обновите перед скачиванием.</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>Выберите существующую локальную папку назначения.</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>Записей: %1. Пропущено неподдерживаемых: %2.</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>Показана страница записей; нажмите «Далее», чтобы продолжить.</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>Идентификатор хоста изменился во время выбора папки.</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>Папка неполная или превышает ограничения; выберите поддерживаемые файлы по отдельности.</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>Недопустимый или непереносимый манифест папки хоста.</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>Невозможно сохранить полный план скачивания. Восстановите хранилище и перезапустите клиент.</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>Скачивание папок поставлено в очередь.</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>Ожидание отмены сохранённых данных хоста…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>Отменено локально. Неподтверждённый сеанс хоста истечёт автоматически.</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>Приостановлено перед отправкой.</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>Повтор ожидающей отмены…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>Ожидание возобновления…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>Невозможно возобновить: хост недоступен или сопряжение изменилось.</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>Идентификатор хоста изменился; обновите файлы хоста.</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>Невозможно повторить: хост недоступен или сопряжение изменилось. Выберите нужный хост снова.</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>Расположение источника обновлено. При возобновлении будет проверено исходное содержимое.</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>Доступ к папке обновлён. При возобновлении будут проверены ранее начатые файлы.</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>Доступ к папке назначения обновлён. Перед продолжением будут проверены исходная промежуточная папка, владелец каталога и содержимое.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>Невозможно сохранить состояние восстановления передачи. Восстановите локальное хранилище и разрешения, затем перезапустите клиент.</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>Невозможно создать каталог истории передач.</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>Невозможно заблокировать историю передач; возможно, её использует другой клиент.</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>Невозможно открыть блокировку истории передач.</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>Невозможно прочитать ожидающую очистку истории.</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>Недопустимая ожидающая очистка истории; сохраните её данные восстановления.</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>Недопустимый идентификатор очищенной передачи.</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>Невозможно восстановить план папки.</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>Недопустимый сохранённый план папки.</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>Недопустимый идентификатор плана папки.</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>Невозможно восстановить план папки.</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>Невозможно применить восстановленный план папки.</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>Сохранённая очередь передач превышает лимит.</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>Отмена была прервана. При возобновлении повторится отмена, а не отправка.</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>Неизвестно, завершилась ли предыдущая отправка. Проверьте папку назначения перед повтором.</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>Передача восстановлена. Возобновите, чтобы проверить доступ к хосту и источнику.</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>Папка содержит неподдерживаемые или зарезервированные имена файлов.</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>Папки со ссылками или специальными файлами не поддерживаются.</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>Папка превышает ограничение в 4096 элементов, 32 уровня вложенности или длину пути.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>Достигнут лимит очереди передач.</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>Невозможно сохранить полный план папки. Данные папки не отправлены.</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>Невозможно завершить сохранение плана папки.</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>Эта папка слишком велика для передачи за один раз: её элементы (%1) занимают больше %2 MiB, которые клиент может записать для одной папки. Передавайте её подпапки по одной.</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>Передача слишком велика для сохранения и не будет восстановлена после перезапуска.</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>Некоторые сохранённые передачи не удалось прочитать, и они не показаны.</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>Восстановлено проверенное локальное завершение.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Скачивание отменено.</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>Локальная папка создана.</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>Существующий локальный файл пропущен.</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>Подготовка неизменяемого снимка для скачивания с хоста…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>Скачано, контрольная сумма проверена.</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>Снимок для скачивания истёк или был освобождён. Обновите файлы хоста и выберите скачивание заново.</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>Идентификатор снимка для скачивания изменился.</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>Недопустимый фрагмент скачивания.</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>Получение проверенного снимка…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>Скачивание уже завершено и проверено.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Клиент закрыт. Сохранённые сеансы хоста истекут автоматически.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Отправка…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>Отправка на старый хост; проверка сохранения недоступна.</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>Хост сохраняет и проверяет файл…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>Время передачи истекло: нет активности сети.</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>Сертификат хоста изменился. Проверьте хост и выполните сопряжение заново.</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>Ответ хоста слишком большой.</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>Приостановлено. При возобновлении будет проверено смещение, полученное хостом.</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>Отменено локально; отмену на хосте проверить не удалось.</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>Остановлено локально; отмену на хосте проверить не удалось. Сохранённые данные истекут.</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>Отменено. Возможно, хост уже сохранил этот файл; проверьте перед повтором.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Отменено.</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>Не удалось установить закреплённое подключение к хосту. Проверьте связь и сопряжение.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>Невозможно сохранить состояние восстановления передачи. Восстановите локальное хранилище и перезапустите клиент перед возобновлением.</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>Отменено локально. Неподтверждённые данные хоста истекут.</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>Файл превышает точный диапазон счётчика байтов протокола.</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>Проверка сохранённой передачи на хосте…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>Невозможно прочитать выбранную папку.</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>Невозможно прочитать выбранный обычный файл.</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>Проверка настроек отправки на хосте…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>Для отправки папок требуется обновлённый хост.</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>Хост больше не поддерживает этот сеанс передачи. Проверьте папку назначения, прежде чем начинать заново.</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>Папка, заданная на хосте (старый хост)</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>Подготовка контрольной суммы файла…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>Хост отклонил запрос (%1): %2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>Ошибка отправки (HTTP %1): %2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>Хост не вернул допустимые настройки отправки. Проверьте сопряжение и обновите хост.</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>Передача файлов отключена на хосте. Включите её в веб-интерфейсе и перезапустите.</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>Файл превышает ограничение размера отправки на хосте (%1 МиБ).</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>Для проверки отправки и управления конфликтами требуется обновлённый хост.</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>Недопустимый размер фрагмента хоста.</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>Ошибка чтения исходного файла.</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>Исходный файл увеличился во время подготовки отправки.</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>Исходный файл изменился во время подготовки отправки. Сохраните его и повторите.</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>Исходное содержимое изменилось. Восстановите исходный файл, чтобы продолжить, или отмените эту передачу и выберите его снова.</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>Проверка: %1. Ожидается ваше подтверждение.</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>Невозможно проверить отправку: %1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>Сеанс передачи истёк или хост перезапущен. Проверьте папку назначения, прежде чем повторить как новую отправку.</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>Недопустимый ответ сеанса передачи. Возобновите, чтобы проверить состояние хоста.</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>Метаданные папки хоста не соответствуют выбранному элементу.</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>Метаданные передачи на хосте не соответствуют источнику. Данные больше не отправлялись.</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>Отменено; хост удалил незавершённую отправку.</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>Существующий файл пропущен; замена не выполнялась.</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>Хост не вернул имя сохранённого файла.</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>Папка создана и записана на хосте.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>Отправлено, контрольная сумма проверена. Хост подтвердил завершение.</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>Передача на хосте: %1. Повтор начнёт новую отправку.</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>Неожиданное состояние сеанса хоста. Возобновите, чтобы проверить состояние.</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>Недопустимое смещение передачи на хосте.</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>Хост не подтвердил получение полного фрагмента. Возобновите, чтобы проверить состояние.</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>Перед возобновлением восстановите исходный файл.</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>Проверка исходного файла перед возобновлением…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>Остановлено локально; отмена на хосте не подтверждена. Его сохранённый сеанс истечёт.</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>Передача прервана: %1. При возобновлении сначала будет проверено состояние хоста.</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>Источник изменился или больше не читается. Восстановите исходный файл перед возобновлением.</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>Невозможно прочитать исходный файл. Восстановите доступ перед возобновлением.</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>Хост отклонил отправку.</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>Хост не подтвердил полную отправку. Проверьте папку назначения перед повтором.</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>Контрольная сумма на хосте не совпала. Проверьте папку назначения и источник перед повтором.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>Отправлено, контрольная сумма проверена.</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>Отправлено. Старый хост не проверяет сохранённое содержимое; обновите хост для проверки.</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation> Возможно, хост уже сохранил файл; проверьте перед повтором.</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>ответ хоста был недопустимым</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>Этот хост не предлагает передачу файлов. Для неё нужен Corvantis Host с включённой в веб-интерфейсе передачей файлов.</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>хост не указал причину</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>Веб-игры</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>Играйте в простые игры, пока ваш ПК запускается или завершает восстановление GPU.</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>Веб-игры недоступны</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>Ищем вашу следующую игру</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>Загрузка библиотеки игр…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>ВЕБ-ИГРА</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>Играть</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>Работает на этом устройстве</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>Веб-движок остановился. Откройте игру снова, чтобы повторить попытку.</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>Сыграйте в игру, пока ждёте</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>У этой игры неверный или отсутствующий адрес.</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>Веб-движок не установлен. Выберите способ установки:</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>Эта сборка Corvantis Client не поддерживает игры.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Установка...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>Установить через менеджер пакетов</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>Установка... (может потребоваться пароль)</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>Загрузить среду выполнения (автоматически)</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>Загрузка среды выполнения для игр...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>Доступно игр: %1</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ Закрыть игру</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>Не удалось загрузить эту игру.</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>Загрузка игры…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>Не удалось загрузить эту игру</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>Назад к играм</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>Назначение кнопок геймпада</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>Настройки геймпада</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Поменять местами кнопки A/B и X/Y геймпада</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Переключает геймпады на раскладку кнопок в стиле Nintendo</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Геймпад №1 всегда подключён</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Один геймпад всегда остаётся подключённым к хосту, даже если к этому ПК геймпады фактически не подключены.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Включайте, только если транслируемая игра не поддерживает подключение геймпадов после запуска.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>Управление мышью с геймпада удержанием кнопки «Start»</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>Обрабатывать ввод с геймпада, когда Corvantis Client в фоне</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Позволяет Corvantis Client получать ввод с геймпада, даже если его окно не в фокусе</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>Передавать джойстики и рули (предварительная версия)</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>Стандартная обратная связь джойстика/руля</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>Назначить отдельные педали-ползунки на тормоз и газ</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>Для осей педалей DirectInput Slider 0/1: Slider 0 назначается на Linux ABS_BRAKE, Slider 1 — на Linux ABS_GAS. Включите, если отдельные педали PXN определяются как ползунки. После изменения начните новую трансляцию.</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>Требуется соответствующий Linux Host. Применяется к следующей трансляции. Назначьте оси и кнопки в игре. Совместимость с оборудованием ещё проверяется. Диагностика ниже хранит последний образец трансляции.</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>Диагностика джойстиков и рулей</translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation>Экспорт диагностики устройств</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>Web Games</source>
        <translation>Веб-игры</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>Выберите быструю игру — ваш ПК продолжает запускаться в фоне.</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>Демо с высокой нагрузкой на GPU</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>Это демо WebGL/WebGPU работает на GPU этого компьютера. Ему может потребоваться мощный GPU, и на вашем локальном устройстве оно может работать плохо или не запуститься вовсе.</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>Для наилучшего результата установите Corvantis Client на игровой ПК, запустите веб-игру там и транслируйте игровой ПК на это устройство.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>Продолжить на этом устройстве</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>Принудительно выключить этот игровой ПК?</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>Принудительное выключение ПК</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>Эта запись не является ПК Bare Metal с прямым управлением питанием у провайдера. Команда не отправлена.</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>Выбранный ПК удалён, или изменились его параметры управления питанием. Команда не отправлена.</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>ПК: %1
Адрес: %2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>Принудительное выключение мгновенно отключает питание всего игрового ПК Bare Metal, включая запущенные ВМ. Несохранённые данные будут потеряны; возможно повреждение файловой системы или операционной системы.</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>По возможности используйте обычное «Выключить ПК». Принудительное выключение может понадобиться, если запуск завис до окончания загрузки операционной системы.</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>Введите учётную запись панели управления этого ПК, чтобы отправить подтверждённое принудительное выключение. Это те же данные, что используются для запуска игрового ПК.</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>Отправка принудительного выключения… Ожидание подтверждения от провайдера.</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>Аутентификация и проверка выбранного ПК Bare Metal…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>Имя пользователя панели управления</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>Пароль панели управления</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>Выключить принудительно</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>Продолжить запуск</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>HardShutdownManager</name>
    <message>
        <source>Invalid PC or secure power-control address. No command was sent.</source>
        <translation>Недопустимый ПК или защищённый адрес управления питанием. Команда не отправлена.</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>Принудительное выключение отменено. Команда не отправлена. ПК, возможно, ещё запускается.</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>Ответ управления питанием слишком большой. Проверьте состояние питания ПК в панели управления.</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>ошибка сети или TLS</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>Принудительное выключение не подтверждено (%1). ПК всё ещё может выключиться. Проверьте панель управления перед повтором.</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>Не удалось войти в управление питанием (%1). Проверьте учётные данные панели управления. Команда не отправлена.</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>Вход в управление питанием не принят. Команда не отправлена.</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>В этой учётной записи не найден ровно один ПК Bare Metal с выбранным адресом и системным ID. Команда не отправлена. Проверьте публичный адрес ПК и учётную запись панели управления.</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>Запрос на принудительное выключение принят. Это не подтверждает, что ПК выключен. Проверьте панель управления, прежде чем запускать его снова.</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>Провайдер не подтвердил принудительное выключение. Проверьте состояние питания ПК в панели управления перед повтором.</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>Подтверждение не получено. ПК всё ещё может выключиться. Проверьте панель управления перед повторной попыткой.</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>Время аутентификации управления питанием истекло. Команда принудительного выключения не отправлена.</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>Веб-игры</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation> в сети — нажмите на ПК, чтобы подключиться</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>Настройки хоста</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Оптимизировать настройки игр для трансляции</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Закрывать приложение на хост-ПК после завершения трансляции</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Транслируемое приложение или игра будут закрыты при завершении трансляции. Весь несохранённый прогресс будет потерян!</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>Выключить ПК</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>Выключить %1? Это завершит любую активную трансляцию на этом ПК.</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>Выключить этот ПК? Это завершит любую активную трансляцию.</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>Отправка запроса на выключение на %1…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>Отправка запроса на выключение…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>Выключение</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>Выключение запрошено</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Команда выключения принята.</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>Выключение не подтверждено</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>Ошибка выключения</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Не удалось инициировать выключение системы.</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>Нет недавно активного хоста для выключения</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>Выключение хоста не поддерживается для активного сеанса</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>Для выключения хоста нужны сохранённые учётные данные Sunshine для этого ПК. Сохраните их в настройках хоста и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>Не удалось сохранить учётные данные Sunshine. Повторите попытку.</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>Команда выключения принята. Закрытие через 3 секунды...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>Не удалось инициировать выключение системы. Проверьте разрешения хоста и повторите попытку.</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>Выключить хост</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>Оставить включённым</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Выход из Corvantis</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Вы подключены к %1 (%2). Выключить хост перед выходом из Corvantis?</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Вы подключены к %1. Выключить хост перед выходом из Corvantis?</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Вы подключены к хосту %1. Выключить хост перед выходом из Corvantis?</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Выключить хост перед выходом из Corvantis?</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Введите имя пользователя и пароль.</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>Пока хост не выключен, время сеанса продолжает идти и оплата начисляется.</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>Отправка запроса на выключение...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>Обновить учётные данные</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>Учётные данные Sunshine использованы для этого выключения, но сохранить их на следующий раз не удалось.</translation>
    </message>
</context>
<context>
    <name>InputSettingsGroup</name>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Настройки ввода</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>Использовать буфер обмена хоста для Ctrl+Alt+Shift+V</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>Рекомендуется для настольных приложений. Старые хосты используют устаревший текстовый ввод. Отключите, чтобы явно использовать устаревший текстовый ввод на новом хосте.</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>Действие вставки на хосте</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Ctrl+Shift+V (терминалы)</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Оптимизировать мышь для удалённого рабочего стола, а не для игр</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Включает плавное управление мышью без захвата курсора клиента. Идеально для удалённого рабочего стола, но не работает в большинстве игр.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Во время трансляции режим переключается сочетанием Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>ПРИМЕЧАНИЕ: из-за ошибки в GeForce Experience эта функция может работать неправильно, если у хост-ПК несколько мониторов.</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Перехватывать системные сочетания клавиш</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Перехватывает общесистемные сочетания клавиш, например Alt+Tab, которые во время трансляции обычно обрабатывает ОС клиента.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>ПРИМЕЧАНИЕ: некоторые сочетания, например Ctrl+Alt+Del в Windows, не может перехватить ни одно приложение, включая Corvantis Client.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>в полноэкранном режиме</translation>
    </message>
    <message>
        <source>always</source>
        <translation>всегда</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Использовать сенсорный экран как виртуальный трекпад</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Если включено, сенсорный экран работает как трекпад. Если выключено, сенсорный экран напрямую управляет указателем мыши.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Поменять местами левую и правую кнопки мыши</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Обратное направление прокрутки</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>Полноэкранный</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Оконный</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>Настройки интерфейса</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>Тема интерфейса</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Классическая</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Современная</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>Перезапустите Corvantis Client, чтобы применить выбранную тему.</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>Классическая — исходный интерфейс. Современная — панель в тёмно-синих и мятных тонах. Смена темы применяется после перезапуска.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation>Режим окна интерфейса</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Развёрнутое</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Показывать предупреждения о качестве подключения</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>Предлагать сопряжение по учётным данным при щелчке по ПК</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>Если включено, щелчок по несопряжённому ПК открывает окно выбора: PIN-код или имя пользователя и пароль.</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Показывать предупреждения о конфигурации</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Интеграция с Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Показывает в статусе Discord название транслируемой игры.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Не выключать экран во время трансляции</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Не даёт запуститься заставке и отключиться экрану во время трансляции.</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>Задать пароль локального шифрования</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>Создайте пароль локального шифрования для безопасного хранения учётных данных API на этом устройстве. Это не пароль вашей учётной записи.</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>Введите пароль шифрования</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>Подтвердите пароль шифрования</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>Запомнить на этом устройстве</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>LocalFileBrowserModel</name>
    <message>
        <source>Directory does not exist: %1</source>
        <translation>Каталог не существует: %1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>Вход и подключение…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>Управление учётными данными — %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Управление учётными данными</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Не задано</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблокировано</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>Требуются имя пользователя и пароль.</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>Отсутствует идентификатор хоста.</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>Для сохранения учётных данных требуется пароль шифрования.</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>Не удалось сохранить учётные данные.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>Не удалось очистить учётные данные.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Очищено</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>Аутентификация API (онлайн-панель управления)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Учётные данные сопряжения Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Аутентификация для выключения</translation>
    </message>
</context>
<context>
    <name>MicrophoneSettingsGroup</name>
    <message>
        <source>System default</source>
        <translation>Системный по умолчанию</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (отсутствует)</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>Микрофон (Sonobus)</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>Включить микрофон (Sonobus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>Применяется ко всем хостам.</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>Остановить проверку</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>Проверить микрофон</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>Не удалось запустить проверку микрофона.</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>Доп. настройки микрофона</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>Sonobus запущен.</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>Sonobus не найден. Установите его или поместите рядом с Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>Компьютер запускается — осталось %1 мин %2 с</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>Готовим виртуальную машину</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>Восстановление графики</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>Виртуальной машине нужен монопольный доступ к видеокарте. </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>Видеокарта возвращается рабочему столу. </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>Компьютер перезагрузится — это займёт около %1 мин.</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>Подготовка к перезагрузке %1...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>Перезагрузка принята — приложение запустится автоматически</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>Подготовка к перезагрузке...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>Компьютер запускается — приложение запустится автоматически</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>Перезагрузка завершена — компьютер запускается</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>Переключение графического режима — осталось %1 мин %2 с</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>Компьютер запускается. Как только он снова будет в сети, приложение запустится автоматически.</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>Компьютер выключен и остывает. Не закрывайте это окно — игра запустится автоматически.</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>Отменить перезагрузку?</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>Компьютер уже выключен. Если отменить сейчас, его придётся перезагрузить вручную. Вы уверены?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Cancel Restart</source>
        <translation>Отменить перезагрузку</translation>
    </message>
</context>
<context>
    <name>ModernActivityBar</name>
    <message>
        <source>No active transfers</source>
        <translation>Нет активных передач</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>В ожидании: %1</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Ожидает проверки</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>Приостановлено или прервано: %1</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Недавние действия</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Передачи</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>Ход выполнения  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>Все передачи  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>Не удалось: %1</translation>
    </message>
</context>
<context>
    <name>ModernAppCard</name>
    <message>
        <source>VIRTUAL MACHINE</source>
        <translation>ВИРТУАЛЬНАЯ МАШИНА</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>РАБОЧИЙ СТОЛ</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>ПРИЛОЖЕНИЕ</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>Подготовить ВМ</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · Скрыто</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Другие действия для %1</translation>
    </message>
</context>
<context>
    <name>ModernPcCard</name>
    <message>
        <source>CHECKING</source>
        <translation>ПРОВЕРКА</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>НЕ В СЕТИ</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>СОВМЕСТИМОСТЬ</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>НУЖНО СОПРЯЖЕНИЕ</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>В СЕТИ</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>Проверка доступности этого ПК</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>Не в сети · Доступны параметры питания и подключения</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>Версия хоста не поддерживается этим клиентом</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>Выполните сопряжение, чтобы подключиться</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>Сопряжён и доступен · Запущено приложение</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>Сопряжён и доступен</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>Проверка состояния…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>Проблема совместимости</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>Требуется сопряжение</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>В сети · Сопряжён</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>ПОСЛЕДНИЙ СЕАНС: %1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>ПОСЛЕДНИЙ СЕАНС: подключено</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>На этом устройстве нет записанных сеансов трансляции</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Другие действия для %1</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>ПОСЛЕДНИЙ ИСПОЛЬЗОВАННЫЙ ПК</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>ВАШ ИГРОВОЙ ПК</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>Настройка дисплея</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Параметры ПК</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>IDENTITY CONFLICT</source>
        <translation>КОНФЛИКТ ИДЕНТИФИКАТОРОВ</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Отвечает как другой ПК из вашего списка</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Больше не предъявляет свой сертификат</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>ИДЕНТИФИКАТОР ИЗМЕНИЛСЯ</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>ВАШИ КОМПЬЮТЕРЫ</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>Добавьте свой игровой ПК</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>Войдите в Halvenor или подключитесь к своему хосту.</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ Добавить игровой ПК</translation>
    </message>
</context>
<context>
    <name>ModernPcTile</name>
    <message>
        <source>Checking…</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>Check compatibility</source>
        <translation>Проверить совместимость</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>Открыть ПК  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>Сопрячь ПК</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>Запустить ПК</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Параметры ПК</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Отправить файл…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Файлы хоста…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Игровые ПК</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Справка и поддержка</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Портал клиента</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>Веб-игры</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Передачи</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>В ожидании: %1</translation>
    </message>
</context>
<context>
    <name>ModernStreamSetup</name>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Не задано</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Кодек</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Битрейт</translation>
    </message>
    <message>
        <source>SAVED PREFERENCES</source>
        <translation>СОХРАНЁННЫЕ ПАРАМЕТРЫ</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>Настройка трансляции</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>Сохранённые настройки для следующей трансляции</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>Параметры трансляции</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>Изменить параметры  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis Client проверяет сетевое подключение, чтобы определить, не заблокированы ли нужные порты.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Это может занять несколько секунд…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Не удалось выполнить проверку сети: ни один из серверов проверки подключения Corvantis Client недоступен с этого ПК. Проверьте подключение к интернету или повторите попытку позже.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Похоже, эта сеть не блокирует Corvantis Client. Если проблемы с подключением сохраняются, проверьте настройки брандмауэра на ПК.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Если вы пытаетесь транслировать через интернет, установите Internet Hosting Tool на игровой ПК и запустите входящий в него Internet Streaming Tester, чтобы проверить интернет-подключение игрового ПК.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Похоже, текущее сетевое подключение вашего ПК блокирует Corvantis Client. Трансляция через интернет может не работать в этой сети.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Заблокированы следующие сетевые порты:</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>У хоста нет закреплённого сертификата. Выполните сопряжение перед его выключением.</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>Неожиданный ответ Sunshine на запрос выключения.</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>Sunshine недоступен; предполагается, что хост уже выключен. Закрытие через 3 секунды...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>Время ожидания запроса на выключение истекло. Возможно, хост уже выключен. Закрытие через 3 секунды...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>Ошибка аутентификации в Sunshine. Проверьте учётные данные и разрешения хоста.</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Команда выключения принята.</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Не удалось инициировать выключение системы.</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>Идентификатор хоста изменился: он больше не предъявляет сертификат, с которым был сопряжён. Выполните сопряжение заново с PIN-кодом или удалите его.</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>Для этого хоста нет закреплённого сертификата. Сначала выполните сопряжение.</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>Сопряжение отменено</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Отсутствует устройство захвата звука. Переустановка GeForce Experience должна устранить эту ошибку.</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>Ответ хоста превышает %1 МиБ.</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>Хост ответил перенаправлением (HTTP %1), которое не выполняется.</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>Сопряжение с %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>Войти и подключиться</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>Сопряжение по PIN-коду (классическое)</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>Начать сопряжение по PIN-коду</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>Состояние ПК: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Start Gaming PC</source>
        <translation>Запустить игровой ПК</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>Выключить ПК</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Показать все приложения</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Отправить файл…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Файлы хоста…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>Настройка дисплея…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Проверить сеть</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Переименовать ПК</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Удалить ПК</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Управление учётными данными</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>Сопряжение по имени и паролю</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>Принудительно выключить ПК…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>Удалить сохранённые учётные данные</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Идентификатор изменился</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>Повторить сопряжение по PIN-коду</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Конфликт идентификаторов</translation>
    </message>
</context>
<context>
    <name>PcFileDropArea</name>
    <message>
        <source>Drop files or folders to upload</source>
        <translation>Перетащите файлы или папки для отправки</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Игровые ПК</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>Выбранный хост больше недоступен.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>Версия GeForce Experience на %1 не поддерживается этой сборкой Corvantis Client. Обновите Corvantis Client, чтобы транслировать с %1.</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>Проверка состояния хоста</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>В сети и готов к трансляции</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>В сети, требуется сопряжение</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>Игровой ПК</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Не удалось подключиться к указанному ПК.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Интернет-подключение этого ПК блокирует Corvantis Client. Трансляция через интернет может не работать в этой сети.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Нажмите кнопку «Справка», чтобы узнать возможные решения.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Поиск совместимых хостов в локальной сети...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>Чтобы подключиться к игровому ПК, нажмите «+» вверху.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Введите %1 на хост-ПК. Это окно закроется после завершения сопряжения.</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>Если на хост-ПК работает Corvantis, введите PIN-код в веб-интерфейсе Corvantis.</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>Имитация ошибки</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>Не удалось открыть приложения %1. Повторите попытку; если ошибка не исчезнет, перезапустите Corvantis Client.</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>По адресу %1 не ответил ни один игровой ПК.</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>%1 больше не сопряжён с этим компьютером. Выполните сопряжение снова, чтобы открыть его приложения.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>Соединение с %1 потеряно. Убедитесь, что он включён и подключён к сети, и откройте его снова.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Подключение к %1…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Отвечает как другой ПК из вашего списка</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>%1 — это адрес %2, который больше не предъявляет сертификат, с которым был сопряжён. Если %2 переустановили, выполните сопряжение заново с PIN-кодом на его карточке. Если этот адрес теперь у другого ПК, удалите карточку %2 и добавьте адрес снова.</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Больше не предъявляет свой сертификат</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>Ошибка сопряжения: неверное имя пользователя или пароль. Проверьте учётные данные и повторите попытку.</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>Ошибка сопряжения (HTTP %1). Повторите попытку.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience вернул ошибку: %1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>Ошибка сопряжения. Повторите попытку, когда хост будет готов.</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>Этот хост Sunshine не поддерживает аутентификацию по имени пользователя и паролю. Включите &apos;AuthMethod = SQLITE&apos; в конфигурации Sunshine на хосте или используйте ручное сопряжение.</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>Ошибка сопряжения: не удалось связаться с хостом. Проверьте сетевое подключение и повторите попытку.</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>Ошибка сопряжения: Sunshine ещё запускается. Подождите несколько секунд и повторите попытку.</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation> (ошибка %1)</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>PIN-код с ПК не совпал. Повторите попытку.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Нельзя выполнить сопряжение, пока на хост-ПК работает предыдущий сеанс. Закройте запущенные игры или перезагрузите хост-ПК, затем повторите сопряжение.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Ошибка сопряжения. Повторите попытку.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Другая попытка сопряжения уже выполняется.</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>Запущенное приложение изменилось. Проверьте список приложений, прежде чем повторить попытку.</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Запущенная игра была запущена не с этого ПК. Закройте игру на хост-ПК вручную или используйте устройство, с которого она была запущена.</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>Не удалось закрыть запущенное приложение. Повторите попытку.</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>Диалог выбора файлов недоступен.</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>Ошибка выбора файлов: родительское окно недоступно.</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>Ошибка выбора файлов: не удалось получить ответ портала.</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>Ошибка выбора файлов: %1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>Ошибка выбора файлов: недопустимый ответ портала.</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>Системный диалог выбора файлов не смог выполнить запрос.</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>Системный диалог выбора файлов вернул слишком много файлов.</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>Ошибка выбора файлов: файл не выбран.</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>Системный диалог выбора файлов вернул нелокальный файл. Выберите локальный файл или смонтированную папку.</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>Системный диалог выбора файлов вернул недопустимый локальный путь.</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>Недопустимый токен портала для перетащенных файлов.</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>Нет доступа к перетащенным файлам: %1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>Недопустимый список перетащенных файлов.</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>Портал вернул нелокальный путь к файлу.</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>Дождитесь завершения запроса на принудительное выключение, прежде чем запускать ПК.</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>Запуск… осталось 5 мин 30 с</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>Запуск… осталось %1 мин %2 с</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>Запрос на включение принят</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>Учётная запись автосопряжения</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>Имя пользователя API</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>Пароль API</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>Учётные данные Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Имя пользователя Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Пароль Corvantis</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>Повторить вход в Corvantis</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>Не удалось сохранить учётные данные. Вход продолжится, но после перезапуска клиента их придётся ввести снова.</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>Удалённое включение (API)</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>Включить удалённое включение</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>Открывать приложения после автосопряжения</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>При запуске сохранённого игрового ПК показывается уведомление «Готово к подключению», чтобы не прерывать веб-игры.</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>Записывать диагностику удалённого включения (без личных данных)</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>Параметры хоста (ID ВМ, режим, bare metal) настраиваются автоматически вашим сервисом или дополнительными инструментами.</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>Показывать дневное использование по умолчанию</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>Автоматически показывать оставшееся время дневного лимита Corvantis при каждом запуске трансляции.</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>Его можно в любой момент переключить сочетанием Ctrl+Alt+Shift+Y.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>Сжатый захват камеры остановлен. При повторе будет использован захват с декодированием.</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>Недопустимое подтверждение камеры от хоста.</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>Ошибка передачи видео с камеры. Проверьте настройку камеры на Linux Host и подключение.</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>Камера хоста используется другим сеансом.</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>Камера хоста недоступна. Проверьте v4l2loopback и разрешения, закройте приложения, удерживающие камеру в старом формате.</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>Превышена пропускная способность передачи с камеры.</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>Ошибка передачи видео с камеры.</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>Ошибка аппаратной подготовки кадра камеры.</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>Ошибка аппаратной передачи видео с камеры.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Ошибка аппаратного кодирования видео с камеры.</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>Недопустимый вывод аппаратного кодирования камеры.</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>Недопустимая конфигурация аппаратного кодирования камеры.</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>Недопустимые наборы параметров аппаратного кодирования камеры.</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>Аппаратный кодировщик не выдал поддерживаемый поток камеры Annex-B.</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>Вывод аппаратного кодирования камеры переполнил ограниченную очередь.</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>Передача буфера обмена не завершена. Вставка не отправлена; повторите, когда хост будет готов.</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>Хост отклонил передачу буфера обмена. Вставка не отправлена.</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>Буфер обмена рабочего стола хоста недоступен. Проверьте сеанс рабочего стола и повторите попытку.</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>Доступ к системному буферу обмена недоступен в этом сеансе хоста. В настройках ввода можно выбрать устаревший текстовый ввод.</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>Передача буфера обмена отменена.</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>Для передачи буфера обмена требуется сопряжённое защищённое подключение к хосту.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>Текст в буфере обмена недопустим или превышает 1 МиБ.</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>Недопустимое подтверждение буфера обмена от хоста. Вставка не отправлена.</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>Ошибка передачи буфера обмена. Вставка не отправлена.</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>В локальном буфере обмена нет текста. Для передачи файлов используйте «Отправить файл».</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>Для загрузки дневных лимитов нужны сохранённые учётные данные API Corvantis.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>Не удалось обновить лимиты: учётная запись Corvantis не вернула идентификатор ВМ.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>Не удалось обновить лимиты: %1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>Не удалось начать передачу буфера обмена. Вставка не отправлена; повторите попытку.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation>Выход из %1...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>Файлы хоста</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>Сохранить в:</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>Существующая локальная папка назначения</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>Выберите папку для скачивания</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>Локальные конфликты:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Сохранить оба</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Пропустить существующие</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Заменить существующие</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>Показана только область скачивания, заданная на хосте. Alt+L — изменить локальную папку назначения; Alt+D — скачать выбранный элемент.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>Слишком много неудачных попыток входа. Подождите 24 часа, прежде чем повторить.</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>Неверные учётные данные</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>Слишком много запросов. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>Время ожидания запроса истекло</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Ошибка аутентификации</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>Ошибка аутентификации (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>Удалённое включение</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>Введите данные учётной записи, чтобы включить этот игровой ПК</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Имя пользователя или идентификатор</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Пароль или секретный токен</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Запомнить учётные данные</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>RenameHostDialog</name>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Введите новое имя для этого ПК:</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>Выберите хотя бы один файл.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Choose local files or folders to upload to %1:</source>
        <translation>Выберите локальные файлы или папки для отправки на %1:</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>Очистить выбранные файлы</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/путь/к/файлу (по одному в строке)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>Выберите файлы для отправки</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Папка…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>Выберите папку для отправки</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>Выберите файлы или папки либо перетащите их на сопряжённый ПК. Структура папок сохраняется. Ctrl+Enter — отправить.</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Выбрать файлы</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>Добавить эту папку</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>Добавить выбранное</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>Выбран 1 файл</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>Выбрано файлов: %1</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Используется программное декодирование, так как вы принудительно выбрали AV1 без поддержки GPU. Это может ухудшить качество трансляции.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>ПО хоста или GPU не поддерживает кодирование AV1.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Используется программное декодирование, так как вы принудительно выбрали HEVC без поддержки GPU. Это может ухудшить качество трансляции.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Хост-ПК не поддерживает кодирование HEVC.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Используется программное декодирование, так как вы принудительно выбрали H.264 без поддержки GPU. Это может ухудшить качество трансляции.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Хост-ПК и клиентский ПК не поддерживают общие видеокодеки. Это может ухудшить качество трансляции.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>GPU клиента не поддерживает декодирование H.264. Это может ухудшить качество трансляции.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>HDR не поддерживается с кодеком H.264.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>GPU этого ПК не поддерживает декодирование 10-битного HEVC или AV1 для трансляции HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Хост-ПК не поддерживает трансляцию HDR.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Используется программное декодирование, так как вы принудительно включили HDR без поддержки GPU. Это может ухудшить качество трансляции.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>GPU этого ПК не поддерживает декодирование AV1 Main10 для трансляции HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>GPU этого ПК не поддерживает декодирование HEVC Main10 для трансляции HDR.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Хост-ПК и клиентский ПК не поддерживают общие видеокодеки HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Хост-ПК не поддерживает трансляцию YUV 4:4:4.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Хост-ПК не поддерживает трансляцию YUV 4:4:4 для выбранного видеокодека.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Используется программное декодирование, так как вы принудительно включили YUV 4:4:4 без поддержки GPU. Это может ухудшить качество трансляции.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>GPU этого ПК не поддерживает декодирование YUV 4:4:4 для выбранного видеокодека.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Выбранная настройка объёмного звука не поддерживается текущим аудиоустройством.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Не удалось открыть аудиоустройство. Звук в этом сеансе будет недоступен.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>Версия GeForce Experience на %1 не поддерживается этой сборкой Corvantis Client. Обновите Corvantis Client, чтобы транслировать с %1.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Включённый режим мыши удалённого рабочего стола может вызывать проблемы в играх.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Принудительное программное декодирование может ухудшить качество трансляции.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>Для трансляции в 4K требуется GeForce Experience 3.0 или новее.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>Для подключённого геймпада нет сопоставления кнопок, и его нельзя использовать. Решение см. на странице справки.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>GPU хост-ПК не поддерживает трансляцию видео в разрешении выше 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Разрешения выше 4K не поддерживаются кодеком H.264.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Выбранный кодек несовместим с принудительным аппаратным декодированием. GPU этого ПК не поддерживает декодирование выбранного кодека.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Принудительное аппаратное декодирование невозможно: GPU этого ПК не поддерживает аппаратное декодирование.</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>Выбранный локальный монитор изменился или недоступен. Начните заново на нужном мониторе.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Видео от хоста не получено.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Проверьте правила брандмауэра и переадресации для портов: %1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Сетевое подключение работает плохо. Уменьшите битрейт видео или используйте более быстрое подключение.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>При запуске трансляции на хост-ПК произошла ошибка.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Убедитесь, что на хост-ПК не открыто содержимое, защищённое DRM. Также можно попробовать перезапустить хост-ПК.</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>Хост-ПК сообщил о критической ошибке кодирования видео.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Попробуйте отключить режим HDR, изменить разрешение трансляции или разрешение экрана хост-ПК.</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Соединение разорвано</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Код ошибки: %1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Медленное подключение к ПК
Уменьшите битрейт</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Плохое подключение к ПК</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>Локальный монитор изменился во время запуска. Начните трансляцию заново на выбранном мониторе.</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>Ожидание завершения загрузки ВМ (попытка %1)</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>ВМ работает, но служба трансляции (Corvantis Host) внутри неё не отвечает. Откройте консоль ВМ, убедитесь, что Corvantis Host установлен и запущен в гостевой системе, и повторите попытку.</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>Хост вернул ошибку: %1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Не удалось инициализировать видеодекодер. Проверьте настройки трансляции и повторите попытку.</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>Ошибка Vulkan, и совместимый HDR-рендерер недоступен. Переподключитесь с поддерживаемым видеоформатом.</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>Окно декодера открылось на другом мониторе. Повторите настройку дисплея на выбранном мониторе.</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>Режим мыши с геймпада активен
Долгое нажатие Start — отключить</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>Выбранный монитор или его собственный режим изменился. Повторите настройку дисплея на нужном мониторе.</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>Локальный монитор изменился до открытия окна трансляции. Начните заново на выбранном мониторе.</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>Выбранный монитор изменился во время создания окна трансляции. Повторите на выбранном мониторе.</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>Не удалось открыть полноэкранный режим на выбранном мониторе: %1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>Оконный менеджер разместил трансляцию на другом мониторе. Повторите на выбранном мониторе; в Wayland используйте полноэкранный режим или правило размещения окон композитора.</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>Микрофон выключен</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>Не удалось согласовать системный буфер обмена. Переподключитесь, прежде чем повторить попытку.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>Текст в буфере обмена недопустим или превышает 1 МиБ. Для большего содержимого используйте «Отправить файл».</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>Отправка буфера обмена на хост…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>Передача буфера обмена уже выполняется.</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>Камера ВКЛ — Ctrl+Alt+Shift+B: выкл.</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>Буфер обмена хоста готов. Автоматическая вставка отменена после ввода или смены фокуса; используйте действие «Вставить» в приложении.</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>Буфер обмена хоста готов.</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>Буфер обмена хоста готов, но клавиши вставки отправить не удалось. Используйте действие «Вставить» в приложении.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Corvantis Client cannot open its window: no X11 or Wayland session and no DRM display device was found. Start it in a desktop session, or use one of the command-line actions that need no window (see --help).</source>
        <translation>Corvantis Client не может открыть окно: не найдены сеанс X11 или Wayland и устройство отображения DRM. Запустите его в сеансе рабочего стола или используйте одно из действий командной строки, не требующих окна (см. --help).</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Возобновление %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Запуск %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Не удалось запустить %1: ошибка %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Проверьте правила брандмауэра и переадресации для портов: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Интернет-подключение этого ПК блокирует Corvantis Client. Трансляция через интернет может не работать в этой сети.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Совет:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Нажмите %1, чтобы отключиться от сеанса</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>Экран клиента изменился во время настройки. Начните трансляцию заново, чтобы согласовать её с новым экраном.</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>Чтобы собрать диагностику устройств, начните трансляцию с включённой передачей джойстиков и рулей.</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>Папка «Документы» недоступна.</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>Не удалось создать отчёт диагностики.</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>Не удалось завершить отчёт диагностики.</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>Диагностика сохранена: %1</translation>
    </message>
</context>
<context>
    <name>SunshineCredentialsDialog</name>
    <message>
        <source>Sunshine Credentials – %1</source>
        <translation>Учётные данные Sunshine — %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>Учётные данные Sunshine</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>Введите учётные данные веб-интерфейса Sunshine для этого хоста</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Запомнить учётные данные</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>Сохранить и повторить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>SystemProperties</name>
    <message>
        <source>Display %1</source>
        <translation>Дисплей %1</translation>
    </message>
</context>
<context>
    <name>TransfersDialog</name>
    <message>
        <source>File transfers</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>В очереди</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>Планирование папки</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Отправка</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Получение</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>Сохранение / проверка</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Отмена…</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>Прервано — можно возобновить</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>Завершение не подтверждено</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Ожидает проверки</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>осталось около %1 с</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>Передач в ожидании: %1. Если закрыть эту панель, они продолжатся.</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>Передач, которые можно возобновить: %1. Проверьте сообщение каждой передачи и при необходимости восстановите доступ к файлу или папке; действуют ограничения хранения на хосте.</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>Передачи и результаты сохраняются между перезапусками клиента, пока вы их не очистите.</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>Конфликты при отправке:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Сохранить оба</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Пропустить существующие</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Заменить существующие</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>Скорость…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>Подтвердить проверенные передачи</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Возобновить все</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Приостановить все</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>Отменить ожидающие</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Повторить неудачные</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Убрать завершённые</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Очистить историю…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Назначение: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Возобновить</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Locate destination…</source>
        <translation>Указать папку назначения…</translation>
    </message>
    <message>
        <source>Locate source…</source>
        <translation>Указать источник…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>Повторить отправку (может создать ещё одну копию)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>Передач пока нет</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>Откройте «Файлы» на сопряжённом ПК, чтобы отправить файлы или просмотреть файлы хоста. Здесь появится история передач.</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>Чтобы добавить файлы, используйте «Отправить файл…» на сопряжённом ПК.</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>Очистить историю передач?</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>Будут удалены все неактивные записи, включая неудачные, отменённые, приостановленные и прерванные передачи. Удалённые приостановленные передачи не возобновятся. Выполняющиеся и ожидающие передачи продолжатся, завершённые файлы сохранятся. Данные восстановления, которые нельзя безопасно удалить, останутся защищены; сохранённые данные хоста истекут как обычно.</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>Скорость передачи</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>Ограничение полезной нагрузки в КиБ/с (0 — без ограничения). Изменения применяются к активным передачам.</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>Снижать во время трансляции</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>Укажите исходную папку назначения</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>Укажите исходный источник</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>Выберите исходную папку назначения снова, если истекло разрешение портала. Не удаляйте скрытые файлы восстановления в ней. При возобновлении проверяются владелец каталога и сохранённое содержимое; другая папка не может принять незавершённое скачивание.</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>Выберите исходный файл снова, если истекло разрешение портала, или введите его новый локальный путь. Перед отправкой при возобновлении проверяется его содержимое.</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>Исходная папка назначения</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>Локальный путь к источнику</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>Укажите папку для скачивания</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>Укажите исходную папку</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>Укажите исходный файл</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>Обновить корневую папку источника для всей приостановленной папки</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>Доступно обновление Corvantis Client: версия %1</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>Открыть в браузере</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>Corvantis Client не удалось открыть веб-браузер на этом компьютере. Откройте этот адрес в браузере самостоятельно:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Скопировать адрес</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>ВНЕ ПИКА</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>ПИКОВОЕ ВРЕМЯ</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>Таймер использования недоступен.</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>План использования недоступен. Выполните вход через удалённое включение, чтобы загрузить расписание на сегодня.</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>Учёт использования приостановлен.</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>Сеанс заканчивается. Продлите за кредиты</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>Вне окна распределения (EST)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Далее: %1 в %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>Remaining: %1 (%2 s)</source>
        <translation>Осталось: %1 (%2 с)</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>Оставшееся время недоступно</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>Общий лимит: %1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>Общий лимит: --</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>Получение данных о дневном лимите...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>Повторное получение лимита через %1 с...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>Остаток кредитов: %1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>Внимание: осталось меньше %1 кредитов.</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>Текущее время (EST): %1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>Не удалось загрузить лимиты часов. Обновите.</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>Обновление учётных данных Corvantis…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>Служба Corvantis снова отклонила запрос дневного лимита после входа.</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>В ответе плана отсутствует объект JSON</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>В ответе плана отсутствуют определения окон</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>Конечная точка плана не вернула пригодных окон</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>Вне пика (по умолчанию)</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>Пиковое время (по умолчанию)</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>План использования по умолчанию</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>В ответе плана слишком много окон</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>Виртуальная машина остановлена</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>Выключение виртуальной машины</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>ВМ готова к подключению</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>Подготовка виртуальной машины</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>%1 остановлена. Если был проброшен GPU AMD, остановка ВМ не возвращает его приложениям хоста. Выключите хост, убедитесь, что питание отключено, подождите шесть минут, затем запустите режим Gaming/Bare Metal, прежде чем использовать GPU-приложения хоста.</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>Запрос немедленного отключения питания %1 и ожидание подтверждения.</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>Запрос корректного завершения работы %1 и ожидание выключения её ОС.</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>Проброс GPU активен, служба Corvantis Host в гостевой системе доступна. Когда захотите подключиться, выберите рабочий стол или приложение.</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>Проверка назначения GPU и ожидание Corvantis Host внутри ВМ. Во время подготовки GPU хост может ненадолго отключиться. Это может занять до четырёх минут.</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>Подготовка ВМ не запускает трансляцию. Когда она будет готова, выберите рабочий стол или приложение.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Прекратить ожидание</translation>
    </message>
</context>
<context>
    <name>VmTransitionManager</name>
    <message>
        <source>The selected VM did not confirm shutdown within 240 seconds. Check its status before trying again.</source>
        <translation>Выбранная ВМ не подтвердила выключение в течение 240 секунд. Проверьте её состояние, прежде чем повторить попытку.</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>ВМ не была готова в течение 240 секунд. Проверьте назначение GPU и службу Corvantis Host внутри ВМ. Возможно, ВМ ещё запускается.</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>Хост предъявил сертификат, отличный от сопряжённого.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Адрес хоста неизвестен. Обновите хост и повторите попытку.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>У хоста нет закреплённого сертификата. Выполните сопряжение, прежде чем менять его режим.</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>Ошибка выключения хоста: %1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>Ошибка аутентификации. Проверьте сохранённые учётные данные хоста.</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>Идентификатор ВМ недоступен. Обновите список ВМ, прежде чем останавливать её.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>У хоста нет закреплённого сертификата. Выполните сопряжение, прежде чем останавливать ВМ.</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>Проверка выбранной ВМ перед выключением...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>Выбранная ВМ исчезла, была заменена или не прошла проверку. Запросы на остановку больше отправляться не будут. Обновите список ВМ.</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>Обновите Corvantis Host для поддержки остановки ВМ с проверкой идентификатора.</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>Ожидание выключения ОС выбранной ВМ...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>Не удалось проверить состояние питания выбранной ВМ. Обновите её состояние, прежде чем останавливать.</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>Ответ на выключение прерван — проверка выбранной ВМ...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>Не удалось остановить ВМ: %1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>Неожиданный ответ хоста при остановке ВМ</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>Хост не подтвердил идентификатор выбранной ВМ. Обновите её состояние, прежде чем повторить попытку.</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>ВМ остановлена. Если был проброшен GPU AMD, для возврата к GPU-приложениям хоста нужно выключить хост, дождаться подтверждения отключения питания, выждать шесть минут и затем запустить режим Gaming/Bare Metal.</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>Идентификатор хоста недоступен. Обновите хост, прежде чем готовить ВМ.</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>Идентификатор ВМ и готовность GPU не проверены. Обновите список ВМ; если сведения о готовности по-прежнему недоступны, обновите Corvantis Host.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>У хоста нет закреплённого сертификата. Выполните сопряжение, прежде чем готовить ВМ.</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>Проверка готовности GPU для ВМ...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>Хост вернул недопустимый ответ о готовности ВМ.</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>Идентификатор хоста изменился или отчёт о готовности не поддерживается. Обновите хост и Corvantis Host.</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>Невозможно проверить готовность GPU для этой ВМ. Обновите список ВМ и убедитесь, что Corvantis Host поддерживает проверку готовности для каждой ВМ.</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>Ожидание, пока хост обновит готовность GPU этой ВМ...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>Выбранная ВМ была заменена. Выберите её снова в обновлённом списке приложений.</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>На этом хосте нет доступного физического GPU. Запустите режим Gaming/Bare Metal с помощью имеющихся элементов управления питанием, затем снова подготовьте ВМ.</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Готово к подключению — проброс GPU активен</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>GPU не назначен этой ВМ. Проверьте, какая ВМ им владеет, прежде чем готовить эту.</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>ВМ сообщила об ошибке во время подготовки GPU.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>Подготовка проброса GPU...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>GPU назначен — ожидание прокси подключения гостевой системы...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>GPU назначен — ожидание Corvantis Host внутри ВМ...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>Проверка владельца GPU, ROM, прошивки и совместимости вспомогательных компонентов ВМ...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>Ошибка аутентификации при предварительной проверке GPU. Проверьте сохранённые учётные данные хоста.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>Не удалось выполнить предварительную проверку запуска GPU. Проверьте связь с хостом и установите соответствующие компоненты поддержки ВМ Corvantis Host.</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>Хост вернул недопустимый ответ предварительной проверки GPU.</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>Подготовка GPU заблокирована хостом.</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>Идентификатор ВМ/хоста изменился во время предварительной проверки GPU. Обновите список ВМ.</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>Предварительная проверка GPU пройдена. Чтобы подключить GPU, эту работающую ВМ нужно перезапустить.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>Подготовка проброса GPU и запуск ВМ...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>Хост отключился во время подготовки — ожидание готовности ВМ...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>Подготовка ВМ запрошена — ожидание назначения GPU и Corvantis Host...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>Ответ хоста был слишком большим.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>Не удалось выполнить предварительную проверку запуска GPU: %1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>ПРОВЕРКА WEBGPU</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>WEBGPU НЕДОСТУПЕН</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>WEBGPU НЕ ПРОВЕРЕН</translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Join our community on Discord</source>
        <translation>Присоединяйтесь к нашему сообществу в Discord</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>Добавить игровой ПК</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Портал клиента</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Проверка подключения</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>Добавить ПК</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>Справка, учётная запись и инструменты</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Справка и поддержка</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Портал клиента</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>Проверка скорости интернета</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>Сообщество в Discord</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>Передача файлов (в ожидании: %1)</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>Передача файлов</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Вы уверены, что хотите выйти?</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis Client не обнаружил работающий аппаратный видеодекодер. В такой конфигурации качество трансляции может сильно снизиться.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Нажмите кнопку «Справка», чтобы узнать, как решить эту проблему.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Аппаратное ускорение не работает в XWayland. При работе в XWayland качество трансляции может быть низким. Попробуйте запустить с QT_QPA_PLATFORM=wayland или перейдите на X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Нажмите кнопку «Справка», чтобы узнать подробнее.</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>Эта версия Corvantis Client не оптимизирована для вашего ПК. Для наилучшей производительности трансляции скачайте версию Corvantis Client «%1».</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>Corvantis Client обнаружил геймпады без сопоставления кнопок:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Нажмите кнопку «Справка», чтобы узнать, как настроить сопоставление кнопок геймпадов.</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>Передача файлов: в ожидании %1 — ход выполнения</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>Передачи файлов ожидают проверки — открыть</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>Передача файлов: приостановлено или прервано %1 — возобновить</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>Передача файлов завершена — просмотреть результаты</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>Этот ПК больше не готов. Проверьте раздел «Игровые ПК» и повторите попытку.</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>Передача файлов: не удалось %1 — посмотреть причину</translation>
    </message>
</context>
</TS>
