<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>Добавяне на геймърски компютър</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>Дайте име на този компютър (по избор)</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>Всеки страхотен компютър заслужава име. Как ще кръстите своя? (Съвсем по избор)</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>Име на геймърския компютър (по избор)</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Въведете IP адреса на хост компютъра:</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>IP адрес на хоста</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>Добавяне на IP на хоста</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Влезте, за да стартирате и сдвоите геймърския си компютър</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>Ако не промените лимита на сесията, геймърският компютър се изключва автоматично след 2 часа. Можете да удължите лимита до 12 часа в сайта на акаунта си.</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>Отваряне на сайта на акаунта</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Потребителско име или идентификатор</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Парола или таен токен</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>Същите данни за вход за Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>Данни за вход за Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>Потребителско име за Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>Парола за Corvantis Host</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>Запазване на данните за вход на това устройство</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Стартиране и сдвояване</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>Използване на IP на хоста</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>Обратно към автоматичното сдвояване</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Разширени настройки</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Видеодекодер</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Автоматично (препоръчително)</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Принудително софтуерно декодиране</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Принудително хардуерно декодиране</translation>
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
        <translation>AV1 (експериментално)</translation>
    </message>
    <message>
        <source>Enable HDR (Experimental)</source>
        <translation>Включване на HDR (експериментално)</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Стриймингът ще поддържа HDR, но някои игри може да изискват HDR монитор на хост компютъра, за да включат режим HDR.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>HDR стриймингът не се поддържа на този компютър.</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>Включване на YUV 4:4:4 (експериментално)</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Подходящо за стрийминг на работния плот и игри с много текст, но не се препоръчва за динамични игри.</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>Премахване на лимита на битрейта (експериментално)</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>Отключва изключително високи битрейтове за хостове Sunshine. Използвайте само при стрийминг през кабелна локална мрежа Ethernet.</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Автоматично откриване на компютри в локалната мрежа (препоръчително)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Автоматично откриване на блокирани връзки (препоръчително)</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Статистика за производителността по време на стрийминг</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Показва информация за производителността на стрийминга в реално време.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>Можете да я превключвате по всяко време на стрийминга с Ctrl+Alt+Shift+S или Select+L1+R1+X.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Наслагването за производителност не се поддържа на Steam Link и Raspberry Pi.</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Unavailable</source>
        <translation>Недостъпно</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Продължаване на играта</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Изход от играта</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>Подготовка на ВМ за връзка с GPU</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>Свързване с ВМ</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Стартиране на играта</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Директно стартиране</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Стартира това приложение веднага при избиране на хоста, без мрежата с приложения.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Скриване на играта</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Скрива тази игра от мрежата с приложения. За достъп до скритите игри щракнете с десния бутон върху хоста и изберете „%1“.</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Показване на всички приложения</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Спиране на ВМ</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Принудително спиране на ВМ</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>Избраната ВМ вече не е налична или идентичността ѝ е променена. Обновете списъка с ВМ и я изберете отново.</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>Вече се изпълнява операция с ВМ.</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Готово за свързване — пренасочването на GPU е активно</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>Състоянието на ВМ не е налично</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>Готовността на GPU не е проверена</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>GPU е зададен — изчакване на свързване от гостуващата система</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>Нужна е подготовка на GPU</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>ВМ не е готова за свързване</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>Недостъпно, докато пренасочването на GPU е активно</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>Онлайн и готово за стартиране</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>ВМ се стартира</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>Грешка във ВМ</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>Готовността на GPU не е проверена — изберете за проверка</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>GPU е зададен — изчакване на Corvantis Host и прокси за връзката</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>ВМ работи без пренасочване на GPU — изберете за подготовка</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>ВМ е спряна; ако я изберете, тя ще бъде стартирана</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>Недостъпно, докато GPU се използва от ВМ</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>Изчакване на операцията с ВМ</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>Приложението работи · Готово за продължаване</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>Готово за стартиране</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>Готово за продължаване · Пренасочването на GPU е активно</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>Готово за свързване · Пренасочването на GPU е активно</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>GPU е зададен · Изчакване на гостуващата система</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>ВМ е спряна</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>Избраното приложение вече не е налично. Изберете го отново.</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>Работещото приложение е променено. Прегледайте списъка с приложения, преди да опитате отново.</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>Избраното приложение е променено или вече не е готово за стартиране. Изберете го отново.</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Изглежда този компютър няма приложения или някои приложения са скрити</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>ВСИЧКИ ПРИЛОЖЕНИЯ / ВКЛЮЧИТЕЛНО СКРИТИТЕ</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>ВАШИТЕ ПРИЛОЖЕНИЯ И ВИРТУАЛНИ МАШИНИ</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>Показани записи: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Наистина ли искате да излезете от %1? Незапазеният напредък ще бъде загубен.</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>Действието с приложението е недостъпно</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>Това приложение не е ВМ и не може да бъде стартирано като такава.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компютър</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>Идентичността на ВМ е недостъпна. Обновете списъка с ВМ, преди да я спрете.</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>Диалоговият прозорец за рестартиране не може да бъде отворен. Обновете или преинсталирайте Corvantis Client.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Адресът на хоста е неизвестен. Обновете хоста и опитайте отново.</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Спиране на ВМ</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Принудително спиране на ВМ</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>Подготовка на пренасочването на GPU</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>%1 работи без пренасочване на GPU. Подготовката ще рестартира ВМ и може да прекъсне стрийма от хоста. Първо запазете работата си. Продължаване?</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>Принудително спиране на %1? Тази ВМ ще бъде изключена незабавно, без нормално изключване, все едно сте извадили захранващия кабел. Незапазената работа ще бъде загубена. Продължаване?</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>Спиране на %1? Незапазената работа в тази ВМ може да бъде загубена.</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>Грешка на ВМ</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>Няма запазени данни за вход</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>За този хост няма запазени данни за вход в Sunshine. Запазете потребителското име и паролата от „Управление на данните за вход“ в настройките и опитайте отново.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>Настройки на звука</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Конфигурация на звука</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Стерео</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>Съраунд звук 5.1</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>Съраунд звук 7.1</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Заглушаване на високоговорителите на хост компютъра по време на стрийминг</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Трябва да рестартирате текущата игра, за да влезе настройката в сила</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>Заглушаване на звука, когато Corvantis Client не е активният прозорец</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Заглушава звука на Corvantis Client, когато излезете от стрийминга с Alt+Tab или щракнете в друг прозорец.</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>Автоматично сдвояване</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Влезте, за да стартирате и сдвоите геймърския си компютър</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Потребителско име или идентификатор</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Парола или таен токен</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Запомняне на данните за вход</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Стартиране и сдвояване</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>AutoPairFlow</name>
    <message>
        <source>Gaming PC</source>
        <translation>Геймърски компютър</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>Възникна грешка — вижте съобщението…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Въведете потребителско име и парола.</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>Повторно влизане в Corvantis…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>Удостоверяване за API (онлайн контролен панел)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Данни за сдвояване с Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Удостоверяване за изключване</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>Данните за вход са запазени за %1</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>Сдвояването е успешно, но запазването на %1 не бе успешно. Проверете настройките за съхранение на данните за вход.</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>Времето за сдвояване изтече, докато хостът на Corvantis още се стартираше. Изчакайте няколко секунди и опитайте отново.</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>Геймърският компютър е онлайн – сдвояване…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>Сдвояването е успешно, но данните за вход не можаха да бъдат запазени. Опитайте отново от „Управление на данните за вход“.</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>Нужни са данни за вход в Corvantis – %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>Нужни са данни за вход в Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Потребителско име за Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Парола за Corvantis</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторен опит</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>BasicSettingsGroup</name>
    <message>
        <source>Basic Settings</source>
        <translation>Основни настройки</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Резолюция и FPS</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>Това са фиксирани ръчни стойности за стрийминг. Откритите предварителни настройки показват размера на всеки монитор в пиксели; те не следват прозореца. Използвайте менюто „Настройка на дисплея“ на компютъра за автоматично съгласуване на монитора, от който стартирате стрийминг.</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>Твърде високите стойности за вашия компютър или мрежа могат да причинят забавяне, накъсване или грешки. Поддръжката на декодера се проверява на избрания монитор при стартиране на стрийминга.</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>Естествена: %1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>Естествена (без изрязването): %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Персонализирана</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>Персонализирана (%1 FPS)</translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation>Битрейт на видеото:</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>Битрейт на видеото: %1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Намалете битрейта при по-бавни връзки. Увеличете го, за да подобрите качеството на картината.</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>По подразбиране (%1 Mbps)</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Режим на показване</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Цял екран обикновено дава най-добра производителност, но прозорец без рамка може да работи по-добре с функции като Spaces в macOS, Alt+Tab, инструменти за екранни снимки, наслагвания на екрана и др.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Цял екран</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Прозорец без рамка</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>В прозорец</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(препоръчително)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Изключването на V-Sync позволява закъснение под един кадър, но може да причини видимо разкъсване на картината</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Равномерност на кадрите</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Изравняването на кадрите намалява микронакъсването, като забавя кадрите, които пристигат твърде рано</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>Персонализираните резолюции не се поддържат официално от GeForce Experience, затова резолюцията на дисплея на хоста няма да бъде зададена. Ще трябва да я зададете ръчно в играта.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Резолюции, които не се поддържат от клиента или хост компютъра, могат да причинят грешки при стрийминга.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Въведете персонализирана резолюция:</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Въведете персонализирана честота на кадрите:</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>Уеб игри</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>Свързване с геймърския компютър</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Скриване</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>Принудително изключване на този геймърски компютър (изисква потвърждение).</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>Скриване на това известие.</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>Остават %1 мин %2 с</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>Стартиране във фонов режим</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>Подготовка за стартиране на %1…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>Този компютър е премахнат. Изберете компютър, за да стартирате отново.</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>%1 е готов за свързване. Завършете играта си, когато пожелаете.</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>%1 вече не е онлайн. Върнете се към геймърските компютри, за да проверите състоянието му.</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>%1 е онлайн, но версията на сървъра му за стрийминг не се поддържа.</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>%1 се стартира — поиграйте уеб игра, докато чакате.</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>Въведете акаунта си за включване, за да стартирате %1.</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>%1 отговаря. Проверка на услугата за стрийминг…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>Наблюдението на стартирането е спряно. Проверете състоянието на компютъра, преди да се свържете.</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>Подготовка на принудително изключване на %1…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>Услугата за стрийминг още не е готова. Проверете компютъра и опитайте отново.</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>Камерата е изключена.</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>Избраната камера е недостъпна. Изберете камера в настройките.</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>Не е намерена локална камера.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Стартиране на камерата…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>Тази камера не предлага избраната резолюция/честота на кадрите. Изберете поддържан режим.</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>Достъпът до камерата не бе успешен. Проверете разрешенията и дали друго приложение не я използва.</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>Камерата е изключена или достъпът до нея е отнет.</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>Камерата е недостъпна. Включете пренасочването на камера на Linux Host и се свържете отново.</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>Този хост не предлага избрания режим на камерата.</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 Превключване на начина на пренос на камерата…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>Камера ВКЛ. – %1x%2, до %3 FPS · %4 – Ctrl+Alt+Shift+B: изкл.</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>Заснемането или качването от камерата спря да напредва.</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>Сесията на камерата не можа да бъде конфигурирана.</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Камера по подразбиране</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>Заснемането от камерата не отговаря на избраната резолюция или формат.</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>Кадърът от камерата надвишава лимита на избрания режим.</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>Грешка при кодирането на камерата.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Грешка при хардуерното кодиране на камерата.</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>Неочакван изход от енкодера на камерата.</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>Компресираната камера не можа да стартира.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>Пренасочване на камера (Linux Host)</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>Запазена камера (обновете, за да видите)</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Камера по подразбиране</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>Обновяване на камерите</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>По време на стрийминг натиснете Ctrl+Alt+Shift+B, за да включите или изключите камерата. В началото на всяка сесия тя е изключена. Изисква Qt 6.4+ Multimedia и конфигурирана виртуална камера на Linux Host. Използва потока H.264/H.265 на камерата, ако е наличен, иначе хардуерен H.264, след това съвместим режим JPEG. Състоянието на камерата показва избрания път. По-високите режими изискват съответни възможности на камерата и достатъчна пропускателна способност на клиента, хоста и мрежата.</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>Резолюция и честота на кадрите на камерата</translation>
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
        <translation>Недостъпно</translation>
    </message>
    <message>
        <source>The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.</source>
        <translation>Хостът трябва да бъде изключен, преди това приложение да се стартира в режим bare metal. След изключването изчакайте 6 минути, преди да стартирате отново хоста Bare Metal.</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Продължаване на играта</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Изход от играта</translation>
    </message>
</context>
<context>
    <name>ClassicPcGrid</name>
    <message>
        <source>WEB</source>
        <translation>УЕБ</translation>
    </message>
</context>
<context>
    <name>CliHost</name>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Неуспешно свързване с %1</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>Компютърът %1 не е сдвоен. Отворете Corvantis Client и го сдвоете, преди да извличате списъка с игри.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Установяване на връзка с компютъра...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Сдвояване... Въведете „%1“ на %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Сдвояването завърши успешно</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 вече е сдвоен</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>%1, компютърът на адрес %2, е сдвоен като отделен компютър: той е различен от %3, който е оставен непроменен. Ако %3 вече не съществува, изтрийте го в Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Установяване на връзка с компютъра...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Изход от приложението...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>Приложението %1 не бе намерено</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Установяване на връзка с компютъра...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Зареждане на списъка с приложения...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Наистина ли искате да излезете от %1? Незапазеният напредък ще бъде загубен.</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>Компютърът %1 не е сдвоен. Отворете Corvantis Client и го сдвоете, преди да започнете стрийминг.</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Изходът от приложението не бе успешен, причина: %1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>Идентичността на %1 се промени: той вече не представя сертификата, с който е сдвоен. Ако е бил преинсталиран, сдвоете го отново с &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; и въведете този PIN на хоста; в противен случай го изтрийте в Corvantis Client.</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>%1 не отговаря на адрес %2: компютърът там е %3, друг компютър от списъка ви. Ако %1 вече не съществува, изтрийте го в Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>%1 вече отговаря с идентификатор, с който този клиент не може да наименува данните, които пази за него, затова записът му е оставен непроменен.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>Компютърът на адрес %1 отговаря с идентичността на %2, друг компютър от списъка ви, затова не е добавен, а %2 е оставен непроменен. Всеки компютър се нуждае от собствена идентичност: проверете софтуера на хоста на компютъра на адрес %1, след което го сдвоете отново.</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>%1 вече отговаря с идентичността на %2, друг компютър от списъка ви, затова и двата записа са оставени непроменени. Всеки компютър се нуждае от собствена идентичност: проверете софтуера на хоста на %1, след което го сдвоете отново.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>Компютърът на адрес %1 отговаря с идентичността на %2, но е друг компютър, затова нищо от него не е сдвоено, а %2 е оставен непроменен. Всеки компютър се нуждае от собствена идентичност: проверете софтуера на хоста на компютъра на адрес %1, след което го сдвоете отново.</translation>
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
        <translation>Онлайн</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Офлайн</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Сдвоен</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Несдвоен</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Име: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Състояние: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Активен адрес: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Локален адрес: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Отдалечен адрес: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6 адрес: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Ръчно зададен адрес: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC адрес: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Състояние на сдвояване: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID на работещата игра: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS порт: %1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>Не може да се инициира изключване на системата.</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>Невалиден избор на компютър.</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>Този компютър в момента е офлайн.</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>Изключването на хоста не се поддържа за този компютър.</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>Няма достъпен адрес за този компютър.</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>Липсва сертификат на хоста. Първо сдвоете с този компютър и опитайте отново.</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>Изключването на хоста изисква запазени данни за вход в Sunshine за този компютър. Запазете ги от „Управление на данните за вход“ и опитайте отново.</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>Изключването не бе потвърдено: %1 не отговори. Може вече да е изключен или да е недостъпен от тази мрежа.</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Идентичността е променена</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Конфликт на идентичността</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Username</source>
        <translation>Потребителско име</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запазване</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Запазване…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Изчистване</translation>
    </message>
</context>
<context>
    <name>CustomValueDialog</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Въведете цяло число от %1 до %2.</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Наистина ли искате да премахнете „%1“?</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>Този компютър е на адрес %1 (%2).</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>Този компютър вече не е наличен. Откажете и го изберете отново.</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>Изберете настройка на дисплея за това клиентско устройство и този компютър. Автоматичното съгласуване използва екрана, от който стартирате стрийминга, при 60 Hz / 60 FPS. То се проверява отново преди всеки стрийминг, никога по време на игра.</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>Това е приложение на ВМ през прокси. За автоматично съгласуване на дисплея му сдвоете със собствения запис на хоста на ВМ и използвайте „Настройка на дисплея“ там. Дисплеят на физическия геймърски компютър няма да бъде променен. За тази връзка задайте ръчно дисплея на гостуващата система и резолюцията на клиента.</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>Текущият монитор не можа да бъде разпознат с естествен пикселен режим. Проверете връзката на дисплея и опитайте отново автоматично или изберете ръчно.</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>Ръчната настройка запазва резолюцията и FPS от настройките на клиента. На хоста отворете настройките на дисплея на операционната система, изберете дисплея за стрийминг (VDD в Windows) и задайте същата резолюция. Започнете с 60 Hz и 60 FPS. Можете да промените този избор по-късно от менюто „Настройка на дисплея“ на компютъра.</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>Използват се ръчните ви настройки за стрийминг.</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>Проверка на избрания компютър преди прилагане на %1 × %2 при 60 Hz…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>Хостът не поддържа резолюцията на екрана ви %1 × %2 при 60 Hz. Изберете поддържана резолюция по-долу (първо най-близкото съотношение) или настройте двете страни ръчно в настройките на дисплея и настройките на клиента.</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>Клиентът и хостът са съгласувани на %1 × %2 при 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>Мониторът на клиента се промени, докато заявката към хоста се изпълняваше. Режимът на хоста може вече да е променен. Проверете го или опитайте отново автоматично за показания по-горе монитор.</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>Мониторът на клиента се промени. Автоматичното съгласуване ще използва показания по-горе монитор; опитайте отново, за да проверите поддържаните му режими.</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>Нужна е сдвоена връзка с хоста с проверен сертификат. Сдвоете с този компютър, преди да използвате автоматичното съгласуване.</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>Прилагане и проверка на режима на дисплея на хоста…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>Проверка на поддържаните режими на избрания дисплей на хоста…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>Промяната на дисплея не бе потвърдена. Възможно е вече да е приложена. Проверете настройките на дисплея на хоста, преди да опитате отново, или продължете с ръчни настройки на клиента.</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Този хост не предостави проверен списък с режими на дисплея. Обновете до хост с поддръжка на съгласуване на дисплея или използвайте ръчна настройка: изберете дисплея за стрийминг в настройките на дисплея на хоста, след това задайте същата резолюция и 60 FPS в настройките на клиента.</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Този хост не предостави съвместим списък с режими на дисплея. Обновете хоста до версия с поддръжка на съгласуване на дисплея или използвайте ръчна настройка: изберете дисплея за стрийминг в настройките на дисплея на хоста, след това задайте същата резолюция и 60 FPS в настройките на клиента.</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>Отговорът на дисплея не съответства на избрания хост. Няма да се стартира стрийминг автоматично.</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>Хостът не можа да съгласува този дисплей. Използвайте ръчна настройка или опитайте отново, когато е свободен.</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>Автоматичното управление на дисплея е недостъпно. Настройте ръчно дисплея на хоста и резолюцията на клиента.</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>Хостът върна непълни данни за идентичност на дисплея. Използвайте ръчна настройка.</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>Хостът не потвърди заявената резолюция и честота на опресняване. Проверете ръчно настройките на дисплея му.</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>Хостът върна невалиден списък с режими.</translation>
    </message>
    <message>
        <source>%1 × %2 at 60 Hz</source>
        <translation>%1 × %2 при 60 Hz</translation>
    </message>
</context>
<context>
    <name>DisplayMatchDialog</name>
    <message>
        <source>Display Setup</source>
        <translation>Настройка на дисплея</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>Монитор %1: %2 × %3 естествени пиксела. Автоматично по подразбиране: 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>Монитор %1: естественият пикселен режим е недостъпен. Използвайте ръчна настройка или опитайте отново, след като проверите връзката на дисплея.</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>Запомняне за този екран и компютър</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>Дисплеят на хоста може за кратко да изгасне. Отказът сега не може да отмени промяна на режима, вече приета от хоста.</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>Автоматично съгласуване (препоръчително)</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Ръчна настройка</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>Използване на избраната поддържана резолюция</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>Ръчни настройки за този компютър</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>Нов опит за автоматично съгласуване</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>FileTransferManager</name>
    <message>
        <source>Cannot clear local download state; restore its destination access first.</source>
        <translation>Локалното състояние на изтеглянето не може да се изчисти; първо възстановете достъпа до целевата папка.</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>Запазената история на преносите не може да се изчисти.</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>Лимит на опашката за пренос</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>Няма неактивна история за изчистване. Текущите и чакащите преноси се запазват.</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>Заявката за изчистване на историята не може да се запази. Възстановете достъпа до хранилището на клиента, преди да изчистите.</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>Изчистени неактивни записи: %1. Текущите и чакащите преноси продължават; завършените файлове се запазват.</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>Преглед: нови файлове – %1, запазване на двете копия – %2, пропускания – %3, замествания – %4, папки – %5.</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>Идентичността на хоста или сдвояването се промени. Изберете отново желания хост.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Клиентът е затворен. Задържаните сесии на хоста изтичат автоматично.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>Достигнат е лимитът на опашката за пренос. Изчистете завършените записи, преди да добавите още.</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>Избраният хост е недостъпен или вече не е сдвоен.</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>Избраният хост се промени, докато се даваше достъп до файловете. Изберете го отново.</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>Избор на файлове</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>Хостът е недостъпен или несдвоен.</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>Четене на разрешената папка на хоста…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>Идентичността на хоста се промени; обновете преди изтегляне.</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>Изберете съществуваща локална целева папка.</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>Записи: %1. Пропуснати неподдържани записи: %2.</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>Показана е страница със записи; натиснете „Напред“, за да продължите.</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>Идентичността на хоста се промени по време на избора на папка.</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>Папката е непълна или надвишава лимитите; изберете поддържаните файлове поотделно.</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>Невалиден или непреносим манифест на папката на хоста.</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>Пълният план за изтегляне не може да се запази. Възстановете хранилището и рестартирайте клиента.</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>Изтеглянията на папки са добавени в опашката.</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>Изчакване за отказ от задържаните данни на хоста…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>Отказано локално. Непотвърдената сесия на хоста изтича автоматично.</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>Поставено на пауза преди качване.</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>Повторен опит за чакащия отказ…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>Изчакване за продължаване…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>Не може да продължи: хостът е недостъпен или сдвояването е променено.</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>Идентичността на хоста се промени; обновете файловете на хоста.</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>Не може да се опита отново: хостът е недостъпен или сдвояването е променено. Изберете отново желания хост.</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>Местоположението на източника е обновено. При продължаване ще се провери оригиналното съдържание.</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>Достъпът до папката е обновен. При продължаване се проверяват вече започнатите файлове.</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>Достъпът до целевата папка е обновен. Преди да продължи, се проверяват оригиналната междинна папка, собствеността на директорията и съдържанието.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>Състоянието за възстановяване на преноса не може да се запази. Възстановете локалното хранилище и разрешенията, след това рестартирайте клиента.</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>Директорията за историята на преносите не може да се създаде.</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>Историята на преносите не може да се заключи; възможно е друг клиент да я използва.</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>Заключването на историята на преносите не може да се отвори.</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>Чакащото изчистване на историята не може да се прочете.</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>Невалидно чакащо изчистване на историята; запазете данните му за възстановяване.</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>Невалидна идентичност на изчистен пренос.</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>Планът на папката не може да се възстанови.</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>Невалиден запазен план на папка.</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>Невалидна идентичност на плана на папка.</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>Планът на папката не може да се възстанови.</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>Възстановеният план на папката не може да се приложи.</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>Запазената опашка за пренос надвишава лимита си.</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>Отказът бе прекъснат. При продължаване се повтаря отказът, а не качването.</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>Не е известно дали предишното качване е завършило. Проверете целевата папка, преди да опитате отново.</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>Преносът е възстановен. Продължете, за да проверите достъпа до хоста и източника.</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>Папката съдържа неподдържани или запазени имена на файлове.</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>Папки с връзки или специални файлове не се поддържат.</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>Папката надвишава лимита от 4096 елемента, 32 нива или дължина на пътя.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>Достигнат е лимитът на опашката за пренос.</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>Пълният план на папката не може да се запази. Не са изпратени данни от папката.</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>Запазването на плана на папката не може да завърши.</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>Папката е твърде голяма, за да се пренесе наведнъж: нейните %1 елемента заемат повече от %2 MiB, които клиентът може да запише за една папка. Пренесете подпапките ѝ една по една.</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>Един пренос е твърде голям, за да бъде запазен, и няма да бъде възстановен след рестартиране.</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>Някои запазени преноси не можаха да бъдат прочетени и не се показват.</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>Възстановено е проверено локално завършване.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Изтеглянето е отказано.</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>Локалната папка е създадена.</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>Пропуснат съществуващ локален файл.</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>Подготовка на непроменима моментна снимка за изтегляне от хоста…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>Изтеглено, контролната сума е проверена.</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>Моментната снимка за изтегляне е изтекла или освободена. Обновете файловете на хоста и изберете ново изтегляне.</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>Идентичността на моментната снимка за изтегляне се промени.</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>Невалиден фрагмент при изтегляне.</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>Получаване на проверената моментна снимка…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>Изтеглянето вече е завършено и проверено.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Клиентът е затворен. Задържаните сесии на хоста изтичат автоматично.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Качване…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>Качване към по-стар хост; проверката на съхранението е недостъпна.</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>Хостът запазва и проверява файла…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>Времето за пренос изтече без мрежова активност.</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>Сертификатът на хоста се промени. Проверете хоста и сдвоете отново.</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>Отговорът на хоста е твърде голям.</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>На пауза. При продължаване се проверява отместването, получено от хоста.</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>Отказано локално; отказът на хоста не можа да бъде проверен.</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>Спряно локално; отказът на хоста не можа да бъде проверен. Задържаните данни ще изтекат.</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>Отказано. Хостът може вече да е запазил този файл; проверете, преди да опитате отново.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Отказано.</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>Не можа да се установи закрепената връзка с хоста. Проверете свързаността и сдвояването.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>Състоянието за възстановяване на преноса не може да се запази. Възстановете локалното хранилище и рестартирайте клиента, преди да продължите.</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>Отказано локално. Непотвърдените данни на хоста ще изтекат.</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>Файлът надвишава точния обхват на брояча на байтове в протокола.</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>Проверка на задържания пренос на хоста…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>Избраната папка не може да се прочете.</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>Избраният обикновен файл не може да се прочете.</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>Проверка на настройките за качване на хоста…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>Качването на папки изисква обновен хост.</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>Хостът вече не поддържа тази сесия за пренос. Проверете целевата папка, преди да започнете отново.</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>Папка, зададена от хоста (по-стар хост)</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>Подготовка на контролната сума на файла…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>Хостът отхвърли заявката (%1): %2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>Неуспешно качване (HTTP %1): %2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>Хостът не върна валидни настройки за качване. Проверете сдвояването и обновете хоста.</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>Преносът на файлове е изключен на хоста. Включете го в уеб интерфейса и рестартирайте.</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>Файлът надвишава лимита за размер на качване на хоста (%1 MiB).</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>Прегледът на качването и управлението на конфликти изискват обновен хост.</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>Невалиден размер на фрагмента на хоста.</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>Грешка при четене на изходния файл.</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>Изходният файл нарасна по време на подготовката на качването.</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>Изходният файл се промени по време на подготовката на качването. Опитайте отново, след като го запазите.</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>Изходното съдържание се промени. Възстановете оригиналния файл, за да продължите, или откажете този пренос и го изберете отново.</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>Преглед: %1. Очаква се вашето одобрение.</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>Качването не може да бъде прегледано: %1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>Сесията за пренос изтече или хостът е рестартиран. Проверете целевата папка, преди да опитате отново като ново качване.</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>Невалиден отговор на сесията за пренос. Продължете, за да проверите състоянието на хоста.</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>Метаданните на папката на хоста не съответстват на избрания елемент.</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>Метаданните за пренос на хоста не съответстват на източника. Не са изпратени повече данни.</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>Отказано; хостът премахна незавършеното качване.</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>Пропуснат съществуващ файл; не е извършено заместване.</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>Хостът не върна име на запазения файл.</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>Папката е създадена и записана на хоста.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>Качено, контролната сума е проверена. Хостът потвърди завършването.</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>Преносът на хоста е %1. Повторният опит започва ново качване.</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>Неочаквано състояние на сесията на хоста. Продължете, за да проверите състоянието.</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>Невалидно отместване на преноса на хоста.</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>Хостът не потвърди пълния фрагмент. Продължете, за да проверите състоянието.</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>Възстановете оригиналния изходен файл, преди да продължите.</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>Проверка на оригиналния източник преди продължаване…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>Спряно локално; отказът на хоста не бе потвърден. Задържаната му сесия ще изтече.</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>Преносът е прекъснат: %1. При продължаване първо ще се провери състоянието на хоста.</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>Източникът е променен или вече не може да се чете. Възстановете оригиналния файл, преди да продължите.</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>Изходният файл не може да се прочете. Възстановете достъпа, преди да продължите.</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>Хостът отхвърли качването.</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>Хостът не потвърди пълно качване. Проверете целевата папка, преди да опитате отново.</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>Контролната сума на хоста не съвпадна. Проверете целевата папка и източника, преди да опитате отново.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>Качено, контролната сума е проверена.</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>Качено. По-старият хост не проверява съхраненото съдържание; обновете хоста за проверка.</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation> Хостът може вече да е запазил файла; проверете, преди да опитате отново.</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>отговорът на хоста не е валиден</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>Този хост не предлага пренос на файлове. Нужен е Corvantis Host с включен пренос на файлове в уеб интерфейса му.</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>хостът не посочи причина</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>Уеб игри</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>Играйте прости игри тук, докато компютърът ви се стартира или завършва възстановяването на GPU.</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>Уеб игрите са недостъпни</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>Търсим следващата ви игра</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>Зареждане на библиотеката с игри…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Опитайте отново</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>УЕБ ИГРА</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>Играй</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>Работи на това устройство</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>Уеб визуализаторът спря. Отворете играта отново, за да опитате пак.</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>Поиграйте, докато чакате</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>Тази игра има невалиден или липсващ адрес.</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>Уеб двигателят не е инсталиран. Изберете начин на инсталиране:</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>Тази версия на Corvantis Client не включва поддръжка на игри.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Инсталиране...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>Инсталиране чрез мениджъра на пакети</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>Инсталиране... (може да бъде поискана парола)</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Изтегляне...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>Изтегляне на средата за изпълнение (автоматично)</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>Изтегляне на средата за изпълнение на игри...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Опитай отново</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>Налични игри: %1</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ Затвори играта</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>Тази игра не може да бъде заредена.</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>Зареждане на играта…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>Тази игра не може да бъде заредена</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>Назад към игрите</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>Съпоставяне на геймпада</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>Настройки на геймпада</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Размяна на бутоните A/B и X/Y на геймпада</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Превключва геймпадовете към подредба на бутоните в стил Nintendo</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Геймпад №1 винаги свързан</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Един геймпад винаги остава свързан с хоста, дори ако към този компютър реално няма свързани геймпадове.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Включвайте тази опция само при стрийминг на игра, която не поддържа свързване на геймпадове след стартиране.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>Управление на мишката с геймпад чрез задържане на бутона „Start“</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>Обработка на входа от геймпад, когато Corvantis Client е във фонов режим</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Позволява на Corvantis Client да получава входа от геймпад, дори ако прозорецът му не е на фокус</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>Пренасочване на джойстици и волани (предварителна версия)</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>Стандартна обратна връзка за джойстик/волан</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>Отделни педали-плъзгачи към спирачка и газ</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>За осите на педали DirectInput Slider 0/1: съпоставя Slider 0 към Linux ABS_BRAKE и Slider 1 към Linux ABS_GAS. Включете, когато отделни педали PXN се показват като плъзгачи. След промяна на тази настройка стартирайте нов стрийминг.</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>Изисква съответния Linux Host. Важи за следващия стрийминг. Задайте осите и бутоните в играта. Хардуерната съвместимост все още се тества. Диагностиката по-долу пази последната извадка от стрийминга.</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>Диагностика на джойстици и волани</translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation>Експортиране на диагностика на устройствата</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>Web Games</source>
        <translation>Уеб игри</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>Изберете бърза игра — компютърът ви продължава да се стартира във фонов режим.</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>Демонстрация с голямо натоварване на GPU</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>Тази демонстрация с WebGL/WebGPU работи с GPU на този компютър. Може да изисква мощен GPU и да работи зле — или изобщо да не работи — на локалното ви устройство.</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>За най-добро изживяване инсталирайте Corvantis Client на геймърския си компютър, стартирайте уеб играта там и стриймвайте геймърския компютър към това устройство.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>Продължаване на това устройство</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>Принудително изключване на този геймърски компютър?</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>Принудително изключване на компютъра</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>Този запис не е директен компютър Bare Metal с управление на захранването от доставчика. Не е изпратена команда.</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>Избраният компютър е премахнат или данните за управление на захранването му са променени. Не е изпратена команда.</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>Компютър: %1
Адрес: %2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>Принудителното изключване незабавно прекъсва захранването на целия геймърски компютър Bare Metal, включително работещите ВМ. Незапазената работа ще бъде загубена, а файловата или операционната система може да се повреди.</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>Когато е възможно, използвайте обикновеното „Изключване на компютъра“. Принудителното изключване може да е нужно, ако стартирането е блокирало, преди операционната система да се зареди.</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>Въведете акаунта за контролния панел на този компютър, за да изпратите потвърденото принудително изключване. Това са същите данни, използвани за стартиране на геймърския компютър.</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>Изпращане на принудително изключване… Изчакване на потвърждение от доставчика.</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>Удостоверяване и проверка на избрания компютър Bare Metal…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>Потребителско име за контролния панел</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>Парола за контролния панел</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>Принудително изключване</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затваряне</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>Продължаване на стартирането</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>HardShutdownManager</name>
    <message>
        <source>Invalid PC or secure power-control address. No command was sent.</source>
        <translation>Невалиден компютър или защитен адрес за управление на захранването. Не е изпратена команда.</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>Принудителното изключване е отказано. Не е изпратена команда. Компютърът може още да се стартира.</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>Отговорът от управлението на захранването е твърде голям. Проверете състоянието на захранването в контролния панел.</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>грешка в мрежата или TLS</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>Принудителното изключване не бе потвърдено (%1). Компютърът все пак може да се изключи. Проверете контролния панел, преди да опитате отново.</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>Неуспешно влизане в управлението на захранването (%1). Проверете данните за вход в контролния панел. Не е изпратена команда.</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>Влизането в управлението на захранването не бе прието. Не е изпратена команда.</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>Този акаунт не посочи точно един компютър Bare Metal, съответстващ на избрания адрес и системен ID. Не е изпратена команда. Проверете публичния адрес на компютъра и акаунта за контролния панел.</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>Заявката за принудително изключване е приета. Това не потвърждава, че компютърът е изключен. Проверете контролния панел, преди да го стартирате отново.</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>Доставчикът не потвърди принудителното изключване. Проверете състоянието на захранването в контролния панел, преди да опитате отново.</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>Не е получено потвърждение. Компютърът все пак може да се изключи. Проверете контролния панел, преди да опитате отново.</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>Времето за удостоверяване за управлението на захранването изтече. Не е изпратена команда за принудително изключване.</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>Уеб игри</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation> е онлайн — щракнете върху компютъра, за да се свържете</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>Настройки на хоста</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Оптимизиране на настройките на игрите за стрийминг</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Изход от приложението на хост компютъра след края на стрийминга</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Това ще затвори приложението или играта, които стриймвате, когато прекратите стрийминга. Ще загубите незапазения напредък!</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>Изключване на компютъра</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>Изключване на %1? Това ще прекрати всеки активен стрийминг на този компютър.</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>Изключване на този компютър? Това ще прекрати всеки активен стрийминг.</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>Изпращане на заявка за изключване до %1…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>Изпращане на заявка за изключване…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>Изключване</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>Заявено е изключване</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Командата за изключване е приета.</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>Изключването не е потвърдено</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>Неуспешно изключване</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Неуспешно иницииране на изключване на системата.</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>Няма наскоро активен хост за изключване</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>Изключването на хоста не се поддържа за активната сесия</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>Изключването на хоста изисква запазени данни за вход в Sunshine за този компютър. Запазете ги в настройките на хоста и опитайте отново.</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>Данните за вход в Sunshine не можаха да бъдат запазени. Опитайте отново.</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>Командата за изключване е приета. Затваряне след 3 секунди...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>Неуспешно иницииране на изключване на системата. Проверете разрешенията на хоста и опитайте отново.</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>Изключване на хоста</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>Оставяне включен</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Изход от Corvantis</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Свързани сте с %1 (%2). Искате ли да изключите хоста, преди да излезете от Corvantis?</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Свързани сте с %1. Искате ли да изключите хоста, преди да излезете от Corvantis?</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Свързани сте с хост %1. Искате ли да изключите хоста, преди да излезете от Corvantis?</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Искате ли да изключите хоста, преди да излезете от Corvantis?</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Въведете потребителско име и парола.</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>Докато хостът е включен, времето на сесията продължава да тече и таксуването остава активно.</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>Изпращане на заявка за изключване...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>Обновяване на данните за вход</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>Данните за вход в Sunshine бяха използвани за това изключване, но не можаха да бъдат запазени за следващия път.</translation>
    </message>
</context>
<context>
    <name>InputSettingsGroup</name>
    <message>
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Настройки за въвеждане</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>Системен клипборд на хоста за Ctrl+Alt+Shift+V</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>Препоръчително за настолни приложения. По-старите хостове използват стария текстов вход. Изключете тази опция, за да използвате изрично стария текстов вход на по-нов хост.</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>Действие за поставяне на хоста</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Ctrl+Shift+V (терминали)</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Оптимизиране на мишката за отдалечен работен плот вместо за игри</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Позволява плавно управление на мишката, без да се прихваща курсорът на клиента. Идеално за отдалечен работен плот, но няма да работи в повечето игри.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Можете да превключвате това по време на стрийминг с Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>ЗАБЕЛЕЖКА: Поради грешка в GeForce Experience тази опция може да не работи правилно, ако хост компютърът има няколко монитора.</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Прихващане на системните клавишни комбинации</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Позволява прихващане на системни клавишни комбинации като Alt+Tab, които обикновено се обработват от ОС на клиента по време на стрийминг.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>ЗАБЕЛЕЖКА: Някои клавишни комбинации, като Ctrl+Alt+Del в Windows, не могат да бъдат прихванати от никое приложение, включително Corvantis Client.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>на цял екран</translation>
    </message>
    <message>
        <source>always</source>
        <translation>винаги</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Сензорният екран като виртуален тъчпад</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Когато е отметнато, сензорният екран действа като тъчпад. Когато не е, сензорният екран управлява директно показалеца на мишката.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Размяна на левия и десния бутон на мишката</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Обратна посока на превъртане с мишката</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>Цял екран</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>В прозорец</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>Настройки на интерфейса</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>Тема на интерфейса</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Класическа</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Модерна</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>Рестартирайте Corvantis Client, за да приложите избраната тема.</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>Класическата тема е оригиналният интерфейс. Модерната използва табло в тъмносиньо и ментово. Промяната на темата се прилага след рестартиране.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation>Режим на прозореца на интерфейса</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Максимизиран</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Предупреждения за качеството на връзката</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>Опция за сдвояване с данни за вход при щракване върху компютър</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>Когато е включено, щракването върху несдвоен компютър отваря прозорец за избор между PIN и потребителско име/парола.</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Предупреждения за конфигурацията</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Интеграция с Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Обновява статуса ви в Discord с името на играта, която стриймвате.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Дисплеят да остава активен по време на стрийминг</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Предотвратява стартирането на скрийнсейвъра или заспиването на дисплея по време на стрийминг.</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>Задаване на парола за локално шифроване</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>Създайте парола за локално шифроване, за да съхранявате сигурно данните за вход в API на това устройство. Това не е паролата за акаунта ви.</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>Въведете парола за шифроване</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>Потвърдете паролата за шифроване</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>Запомняне на това устройство</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запазване</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>LocalFileBrowserModel</name>
    <message>
        <source>Directory does not exist: %1</source>
        <translation>Директорията не съществува: %1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>Влизане и свързване…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>Управление на данните за вход – %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Управление на данните за вход</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Не е зададено</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заключено</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>Изискват се потребителско име и парола.</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>Липсва идентификатор на хоста.</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>За запазване на данните за вход е нужна парола за шифроване.</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>Данните за вход не можаха да бъдат запазени.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Запазено</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>Данните за вход не можаха да бъдат изчистени.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Изчистено</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>Удостоверяване за API (онлайн контролен панел)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Данни за сдвояване с Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Удостоверяване за изключване</translation>
    </message>
</context>
<context>
    <name>MicrophoneSettingsGroup</name>
    <message>
        <source>System default</source>
        <translation>По подразбиране за системата</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (липсва)</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>Микрофон (Sonobus)</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>Включване на микрофона (Sonobus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновяване</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>Важи за всички хостове.</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>Спиране на теста</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>Тест на микрофона</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>Тестът на микрофона не може да стартира.</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>Разширени настройки на микрофона</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>Sonobus е стартиран.</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>Sonobus не е намерен. Инсталирайте го или го поставете до Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>Компютърът се стартира — остават %1 мин %2 с</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>Подготовка на ВМ</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>Връщане на графиката</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>Виртуалната машина се нуждае от изключителен достъп до графичната карта. </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>Графичната карта се връща на работния плот. </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>Компютърът ще се рестартира — това отнема около %1 минути.</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>Подготовка за рестартиране на %1...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>Рестартирането е прието — приложението ще стартира автоматично</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>Подготовка за рестартиране...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>Компютърът се стартира — приложението ще стартира автоматично</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>Рестартирането завърши — компютърът се стартира</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>Смяна на графичния режим — остават %1 мин %2 с</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>Компютърът се стартира. Щом отново е на линия, приложението ще стартира автоматично.</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>Компютърът е изключен и се охлажда. Оставете този прозорец отворен — играта ще стартира автоматично.</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>Отказ от рестартирането?</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>Компютърът вече е изключен. Ако откажете сега, ще трябва да го рестартирате ръчно. Сигурни ли сте?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Cancel Restart</source>
        <translation>Отказ от рестартиране</translation>
    </message>
</context>
<context>
    <name>ModernActivityBar</name>
    <message>
        <source>No active transfers</source>
        <translation>Няма активни преноси</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>Чакащи: %1</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Очаква преглед</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>На пауза или прекъснати: %1</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Скорошна активност</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Преноси</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>Напредък  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>Преглед на преносите  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>Неуспешни: %1</translation>
    </message>
</context>
<context>
    <name>ModernAppCard</name>
    <message>
        <source>VIRTUAL MACHINE</source>
        <translation>ВИРТУАЛНА МАШИНА</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>РАБОТЕН ПЛОТ</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>ПРИЛОЖЕНИЕ</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недостъпно</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>Подготовка на ВМ</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продължаване</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Свързване</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>Отваряне</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · Скрито</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Още действия за %1</translation>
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
        <translation>ОФЛАЙН</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>СЪВМЕСТИМОСТ</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>НУЖНО Е СДВОЯВАНЕ</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ОНЛАЙН</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>Проверка на наличността на този компютър</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>Офлайн · Налични са опции за захранване и връзка</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>Версията на хоста не се поддържа от този клиент</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>Сдвоете този компютър, за да се свържете</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>Сдвоен и наличен · Работи приложение</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>Сдвоен и наличен</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>Проверка на състоянието…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Офлайн</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>Проблем със съвместимостта</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>Нужно е сдвояване</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>Онлайн · Сдвоен</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>ПОСЛЕДНА СЕСИЯ: %1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>ПОСЛЕДНА СЕСИЯ: Свързан</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>Няма записана сесия за стрийминг на това устройство</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Още действия за %1</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>ПОСЛЕДНО ИЗПОЛЗВАН КОМПЮТЪР</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>ВАШИЯТ ГЕЙМЪРСКИ КОМПЮТЪР</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>Настройка на дисплея</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Опции на компютъра</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлове</translation>
    </message>
    <message>
        <source>IDENTITY CONFLICT</source>
        <translation>КОНФЛИКТ НА ИДЕНТИЧНОСТ</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Отговаря като друг компютър от списъка ви</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Вече не отговаря със сертификата си</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>ИДЕНТИЧНОСТТА Е ПРОМЕНЕНА</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>ВАШИТЕ КОМПЮТРИ</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>Добавете геймърския си компютър</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>Влезте в Halvenor или се свържете със собствения си хост.</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ Добавяне на геймърски компютър</translation>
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
        <translation>Проверка на съвместимостта</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>Отваряне  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>Сдвояване</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>Стартиране</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Опции на компютъра</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Изпращане на файл…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Файлове на хоста…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Геймърски компютри</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Помощ и поддръжка</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Клиентски портал</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>Уеб игри</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Преноси</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>Чакащи: %1</translation>
    </message>
</context>
<context>
    <name>ModernStreamSetup</name>
    <message>
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Не е зададено</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Резолюция</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Честота на кадрите</translation>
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
        <translation>ЗАПАЗЕНИ ПРЕДПОЧИТАНИЯ</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>Настройка на стрийминга</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>Запазени настройки за следващия стрийминг</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>Предпочитания за стрийминг</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>Промяна на предпочитанията  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis Client тества мрежовата ви връзка, за да установи дали нужните портове са блокирани.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Това може да отнеме няколко секунди…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Мрежовият тест не можа да се извърши, защото никой от сървърите за тест на връзката на Corvantis Client не е достъпен от този компютър. Проверете интернет връзката си или опитайте отново по-късно.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Изглежда тази мрежа не блокира Corvantis Client. Ако все още имате проблеми със свързването, проверете настройките на защитната стена на компютъра.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Ако се опитвате да стриймвате през интернет, инсталирайте Internet Hosting Tool на геймърския си компютър и стартирайте включения Internet Streaming Tester, за да проверите интернет връзката му.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Изглежда текущата мрежова връзка на компютъра ви блокира Corvantis Client. Стриймингът през интернет може да не работи в тази мрежа.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Следните мрежови портове бяха блокирани:</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>Хостът няма закрепен сертификат. Сдвоете с него, преди да го изключите.</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>Неочакван отговор от Sunshine при заявката за изключване.</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>Sunshine е недостъпен; приема се, че хостът вече е офлайн. Затваряне след 3 секунди...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>Времето за заявката за изключване изтече. Хостът може вече да е офлайн. Затваряне след 3 секунди...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>Неуспешно удостоверяване в Sunshine. Проверете данните за вход и разрешенията на хоста.</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Командата за изключване е приета.</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Неуспешно иницииране на изключване на системата.</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>Идентичността на хоста се промени: той вече не представя сертификата, с който е сдвоен. Сдвоете го отново с PIN или го изтрийте.</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>За този хост няма закрепен сертификат. Първо сдвоете с него.</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>Сдвояването е отказано</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Липсва устройство за запис на звук. Преинсталирането на GeForce Experience би трябвало да отстрани тази грешка.</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>Отговорът на хоста е по-голям от %1 MiB.</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>Хостът отговори с пренасочване (HTTP %1), което не се следва.</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>Сдвояване с %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затваряне</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>Вход и свързване</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Потребителско име</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>Сдвояване с PIN (класическо)</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>Начало на сдвояване с PIN</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>Състояние на компютъра: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Онлайн</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Офлайн</translation>
    </message>
    <message>
        <source>Start Gaming PC</source>
        <translation>Стартиране на геймърския компютър</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>Изключване на компютъра</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Показване на всички приложения</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Изпращане на файл…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Файлове на хоста…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>Настройка на дисплея…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Тест на мрежата</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Преименуване на компютъра</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Изтриване на компютъра</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Управление на данните за вход</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>Сдвояване с потребителско име/парола</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>Принудително изключване на компютъра…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>Изчистване на запазените данни за вход</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Идентичността е променена</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>Повторно сдвояване с PIN</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Конфликт на идентичността</translation>
    </message>
</context>
<context>
    <name>PcFileDropArea</name>
    <message>
        <source>Drop files or folders to upload</source>
        <translation>Пуснете файлове или папки тук за качване</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Геймърски компютри</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>Избраният хост вече не е наличен.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>Версията на GeForce Experience на %1 не се поддържа от тази версия на Corvantis Client. Трябва да обновите Corvantis Client, за да стриймвате от %1.</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>Проверка на състоянието на хоста</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Офлайн</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>Онлайн и готов за стрийминг</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>Онлайн, нужно е сдвояване</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>Геймърски компютър</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Неуспешно свързване с посочения компютър.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Интернет връзката на този компютър блокира Corvantis Client. Стриймингът през интернет може да не работи в тази мрежа.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Натиснете бутона „Помощ“ за възможни решения.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Търсене на съвместими хостове в локалната мрежа...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>За да се свържете с геймърския си компютър, щракнете върху символа „+“ горе.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Въведете %1 на хост компютъра. Този прозорец ще се затвори, когато сдвояването завърши.</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>Ако на хост компютъра работи Corvantis, въведете PIN кода в уеб интерфейса на Corvantis.</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>Симулирана грешка</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>Приложенията на %1 не можаха да бъдат отворени. Опитайте отново; ако проблемът продължи, рестартирайте Corvantis Client.</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>Нито един компютър за игри не отговори на %1.</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>%1 вече не е сдвоен с този компютър. Сдвоете го отново, за да отворите приложенията му.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>Връзката с %1 беше изгубена. Проверете дали е включен и свързан към мрежата, след което го отворете отново.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Свързване с %1…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Отговаря като друг компютър от списъка ви</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>%1 е адресът на %2, който вече не представя сертификата, с който е сдвоен. Ако %2 е бил преинсталиран, сдвоете го отново с PIN от картата му. Ако друг компютър вече има този адрес, изтрийте картата на %2 и добавете адреса отново.</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Вече не отговаря със сертификата си</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>Неуспешно сдвояване: невалидно потребителско име или парола. Проверете данните си за вход и опитайте отново.</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>Неуспешно сдвояване (HTTP %1). Опитайте отново.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience върна грешка: %1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>Неуспешно сдвояване. Опитайте отново, когато хостът е готов.</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>Този хост Sunshine не поддържа удостоверяване с потребителско име и парола. Включете &apos;AuthMethod = SQLITE&apos; в конфигурацията на Sunshine на хоста или използвайте ръчно сдвояване.</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>Неуспешно сдвояване: хостът е недостъпен. Проверете мрежовата връзка и опитайте отново.</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>Неуспешно сдвояване: Sunshine още се стартира. Изчакайте няколко секунди и опитайте отново.</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation> (грешка %1)</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>PIN кодът от компютъра не съвпадна. Опитайте отново.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Не можете да сдвоявате, докато на хост компютъра още работи предишна сесия. Излезте от работещите игри или рестартирайте хост компютъра, след което опитайте отново.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Неуспешно сдвояване. Опитайте отново.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Вече се изпълнява друг опит за сдвояване.</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>Работещото приложение е променено. Прегледайте списъка с приложения, преди да опитате отново.</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Работещата игра не е стартирана от този компютър. Трябва да излезете от играта ръчно на хост компютъра или да използвате устройството, от което е стартирана.</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>Неуспешен изход от работещото приложение. Опитайте отново.</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>Диалоговият прозорец за избор на файлове е недостъпен.</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>Грешка при избора на файлове: родителският прозорец е недостъпен.</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>Грешка при избора на файлове: не може да се изчака отговор от портала.</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>Грешка при избора на файлове: %1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>Грешка при избора на файлове: невалиден отговор от портала.</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>Системният диалогов прозорец за файлове не можа да изпълни заявката.</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>Системният диалогов прозорец за файлове върна твърде много файлове.</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>Грешка при избора на файлове: не е избран файл.</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>Системният диалогов прозорец за файлове върна нелокален файл. Изберете локален файл или монтирана папка.</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>Системният диалогов прозорец за файлове върна невалиден локален път.</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>Невалиден токен на портала за пуснатите файлове.</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>Няма достъп до пуснатите файлове: %1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>Невалиден списък с пуснати файлове.</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>Порталът върна нелокален път до файл.</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>Изчакайте заявката за принудително изключване да завърши, преди да стартирате компютър.</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>Стартиране… остават 5 мин 30 с</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>Стартиране… остават %1 мин %2 с</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>Заявката за включване е приета</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>Акаунт за автоматично сдвояване</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>Потребителско име за API</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>Парола за API</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>Данни за вход в Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Потребителско име за Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Парола за Corvantis</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>Повторно влизане в Corvantis</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>Данните за вход не можаха да бъдат запазени. Влизането може да продължи, но ще трябва да ги въведете отново след рестартиране на клиента.</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>Отдалечено включване (API)</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>Разрешаване на отдалечено включване</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>Автоматично отваряне на приложенията след автоматично сдвояване</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>При стартиране на запазен геймърски компютър се показва известие „Готово за свързване“, за да не се прекъсват уеб игрите.</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>Запис на диагностика за отдалечено включване (без лични данни)</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>Настройките за всеки хост (ID на ВМ, режим, bare metal) се конфигурират автоматично от вашата услуга или от разширени инструменти.</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>Показване на дневното използване по подразбиране</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>Автоматично показване на оставащото време от дневния лимит в Corvantis при всяко стартиране на стрийминг.</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>Можете да го превключвате по всяко време с Ctrl+Alt+Shift+Y.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>Компресираното заснемане от камерата спря. Повторният опит използва декодирано заснемане.</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>Невалидно потвърждение за камерата от хоста.</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>Неуспешно качване от камерата. Проверете настройката на камерата на Linux Host и връзката.</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>Камерата на хоста се използва от друга сесия.</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>Камерата на хоста е недостъпна. Проверете v4l2loopback и разрешенията и затворете приложенията, които държат стария формат на камерата.</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>Надвишен е капацитетът за качване от камерата.</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>Неуспешно качване от камерата.</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>Неуспешна хардуерна подготовка на кадъра от камерата.</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>Неуспешно хардуерно качване от камерата.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Грешка при хардуерното кодиране на камерата.</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>Невалиден изход от хардуерната камера.</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>Невалидна конфигурация на хардуерната камера.</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>Невалидни набори параметри на хардуерната камера.</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>Хардуерният енкодер не предостави поддържан поток от камерата Annex-B.</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>Изходът от хардуерната камера надвиши ограничената си опашка.</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>Преносът на клипборда не завърши. Не е изпратено поставяне; опитайте отново, когато хостът е готов.</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>Хостът отхвърли този пренос на клипборда. Не е изпратено поставяне.</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>Клипбордът на работния плот на хоста е недостъпен. Проверете сесията на работния плот и опитайте отново.</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>Достъпът до системния клипборд е недостъпен в тази сесия на хоста. Старият текстов вход може да бъде избран в настройките за въвеждане.</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>Преносът на клипборда е отказан.</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>Преносът на клипборда изисква сдвоена и защитена връзка с хоста.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>Текстът в клипборда е невалиден или надвишава 1 MiB.</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>Потвърждението на хоста за клипборда беше невалидно. Не е изпратено поставяне.</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>Неуспешен пренос на клипборда. Не е изпратено поставяне.</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>В локалния клипборд няма текст. Използвайте „Изпращане на файл“ за пренос на файлове.</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>За зареждане на дневните лимити са нужни запазени данни за вход в API на Corvantis.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>Неуспешно обновяване на лимитите: акаунтът в Corvantis не върна идентификатор на ВМ.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>Неуспешно обновяване на лимитите: %1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>Преносът на клипборда не можа да започне. Не е изпратено поставяне; опитайте отново.</translation>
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
        <translation>&amp;Не</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation>Изход от %1...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>Файлове на хоста</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Нагоре</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновяване</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Напред</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>Запазване в:</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>Съществуваща локална целева папка</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Избор…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>Изберете папка за изтегляне</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>Локални конфликти:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Запазване на двете</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Пропускане на съществуващите</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Замяна на съществуващите</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>Показва се само зададената от хоста област за изтегляне. Alt+L редактира локалната целева папка; Alt+D изтегля избрания елемент.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отваряне</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Изтегляне</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>Твърде много неуспешни опити за вход. Изчакайте 24 часа, преди да опитате отново.</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>Невалидни данни за вход</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>Твърде много заявки. Опитайте отново по-късно.</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>Времето за заявката изтече</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Неуспешно удостоверяване</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>Неуспешно удостоверяване (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>Отдалечено включване</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>Въведете акаунта си, за да включите този геймърски компютър</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Потребителско име или идентификатор</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Парола или таен токен</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Запомняне на данните за вход</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Включване</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>RenameHostDialog</name>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Въведете новото име на този компютър:</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>Изберете поне един файл.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Choose local files or folders to upload to %1:</source>
        <translation>Изберете локални файлове или папки за качване в %1:</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>Изчистване на избраните файлове</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/път/до/файла (по един на ред)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Преглед…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>Изберете файлове за качване</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Папка…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>Изберете папка за качване</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>Изберете файлове или папки или ги пуснете върху сдвоен компютър. Папките запазват структурата си. Ctrl+Enter качва.</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Избор на файлове</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затваряне</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Нагоре</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>Добавяне на тази папка</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Изчистване</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>Добавяне на избраното</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>Избран: 1 файл</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>Избрани: %1 файла</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Използва се софтуерно декодиране, защото избрахте принудително AV1 без поддръжка от GPU. Това може да влоши производителността на стрийминга.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Софтуерът на хоста или GPU не поддържа кодиране на AV1.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Използва се софтуерно декодиране, защото избрахте принудително HEVC без поддръжка от GPU. Това може да влоши производителността на стрийминга.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Хост компютърът не поддържа кодиране на HEVC.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Използва се софтуерно декодиране, защото избрахте принудително H.264 без поддръжка от GPU. Това може да влоши производителността на стрийминга.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Хост компютърът и клиентският компютър не поддържат едни и същи видеокодеци. Това може да влоши производителността на стрийминга.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>GPU на клиента не поддържа декодиране на H.264. Това може да влоши производителността на стрийминга.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>HDR не се поддържа с кодека H.264.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>GPU на този компютър не поддържа 10-битово декодиране на HEVC или AV1 за HDR стрийминг.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Хост компютърът не поддържа HDR стрийминг.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Използва се софтуерно декодиране, защото избрахте принудително HDR без поддръжка от GPU. Това може да влоши производителността на стрийминга.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>GPU на този компютър не поддържа декодиране на AV1 Main10 за HDR стрийминг.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>GPU на този компютър не поддържа декодиране на HEVC Main10 за HDR стрийминг.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Хост компютърът и клиентският компютър не поддържат едни и същи HDR видеокодеци.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Хост компютърът не поддържа стрийминг в YUV 4:4:4.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Хост компютърът не поддържа стрийминг в YUV 4:4:4 за избрания видеокодек.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Използва се софтуерно декодиране, защото избрахте принудително YUV 4:4:4 без поддръжка от GPU. Това може да влоши производителността на стрийминга.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>GPU на този компютър не поддържа декодиране на YUV 4:4:4 за избрания видеокодек.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Избраната настройка за съраунд звук не се поддържа от текущото аудио устройство.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Аудио устройството не можа да бъде отворено. Звукът няма да е наличен по време на тази сесия.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>Версията на GeForce Experience на %1 не се поддържа от тази версия на Corvantis Client. Трябва да обновите Corvantis Client, за да стриймвате от %1.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Включеният режим на мишката за отдалечен работен плот може да създаде проблеми в игрите.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Принудителното софтуерно декодиране може да влоши производителността на стрийминга.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>За стрийминг в 4K е нужен GeForce Experience 3.0 или по-нова версия.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>Свързан геймпад няма съпоставяне и няма да може да се използва. Вижте страницата за помощ, за да отстраните проблема.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>GPU на хост компютъра не поддържа стрийминг на видео с резолюция над 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Резолюции над 4K не се поддържат от кодека H.264.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Избраният кодек и настройката за принудително хардуерно декодиране са несъвместими. GPU на този компютър не поддържа декодиране на избрания кодек.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Принудителното хардуерно декодиране не може да се изпълни, защото GPU на този компютър няма поддръжка за хардуерно декодиране.</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>Избраният локален монитор се промени или е недостъпен. Започнете отново на монитора, който искате да използвате.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Не е получено видео от хоста.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Проверете защитната стена и правилата за пренасочване на портове за: %1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Мрежовата ви връзка не работи добре. Намалете битрейта на видеото или използвайте по-бърза връзка.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Възникна проблем на хост компютъра при стартиране на стрийминга.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Уверете се, че на хост компютъра няма отворено съдържание със защита DRM. Можете също да опитате да рестартирате хост компютъра.</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>Хост компютърът съобщи за фатална грешка при кодиране на видеото.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Опитайте да изключите режима HDR, да промените резолюцията на стрийминга или резолюцията на дисплея на хост компютъра.</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Връзката е прекратена</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Код на грешка: %1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Бавна връзка с компютъра
Намалете битрейта</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Лоша връзка с компютъра</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>Локалният монитор се промени по време на стартирането. Стартирайте стрийминга отново на избрания монитор.</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>Изчакване ВМ да завърши зареждането (опит %1)</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>ВМ работи, но услугата за стрийминг (Corvantis Host) в нея не отговаря. Отворете конзолата на ВМ, уверете се, че Corvantis Host е инсталиран и работи в гостуващата система, и опитайте отново.</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>Хостът върна грешка: %1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Видеодекодерът не може да се инициализира. Проверете настройките за стрийминг и опитайте отново.</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>Vulkan не успя и няма наличен съвместим HDR рендерер. Свържете се отново с поддържан видеоформат.</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>Прозорецът на декодера се отвори на друг монитор. Повторете настройката на дисплея на избрания монитор.</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>Режимът на мишка с геймпад е активен
Задръжте Start, за да го изключите</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>Избраният монитор или естественият му режим се промени. Повторете настройката на дисплея на монитора, който искате да използвате.</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>Локалният монитор се промени, преди прозорецът за стрийминг да се отвори. Започнете отново на избрания монитор.</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>Избраният монитор се промени, докато се създаваше прозорецът за стрийминг. Опитайте отново на избрания монитор.</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>Не може да се отвори цял екран на избрания монитор: %1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>Мениджърът на прозорци постави стрийминга на друг монитор. Опитайте отново на избрания монитор; под Wayland използвайте цял екран или правило за разполагане на прозорци в композитора.</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>Микрофонът е заглушен</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>Договарянето за системния клипборд не бе успешно. Свържете се отново, преди да опитате пак.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>Текстът в клипборда е невалиден или надвишава 1 MiB. За по-голямо съдържание използвайте „Изпращане на файл“.</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>Клипбордът се изпраща към хоста…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>Вече тече пренос на клипборда.</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>Камера ВКЛ. – Ctrl+Alt+Shift+B: изкл.</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>Клипбордът на хоста е готов. Автоматичното поставяне бе отменено след въвеждане или смяна на фокуса; използвайте действието „Поставяне“ на приложението.</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>Клипбордът на хоста е готов.</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>Клипбордът на хоста е готов, но клавишите за поставяне не можаха да бъдат изпратени. Използвайте действието „Поставяне“ на приложението.</translation>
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
        <translation>Corvantis Client не може да отвори прозореца си: не е открита сесия X11 или Wayland, нито DRM устройство за показване. Стартирайте го в сесия на работния плот или използвайте някое от действията в командния ред, които не изискват прозорец (вижте --help).</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Продължаване на %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Стартиране на %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Неуспешно стартиране на %1: грешка %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Проверете защитната стена и правилата за пренасочване на портове за: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Интернет връзката на този компютър блокира Corvantis Client. Стриймингът през интернет може да не работи в тази мрежа.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Съвет:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Натиснете %1, за да прекъснете сесията</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>Екранът на клиента се промени по време на настройката. Стартирайте стрийминга отново, за да съответства на новия екран.</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>Стартирайте стрийминг с включено пренасочване на джойстици/волани, за да съберете диагностика на устройствата.</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>Папката „Документи“ е недостъпна.</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>Не може да се създаде диагностичен отчет.</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>Диагностичният отчет не може да бъде завършен.</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>Диагностиката е запазена: %1</translation>
    </message>
</context>
<context>
    <name>SunshineCredentialsDialog</name>
    <message>
        <source>Sunshine Credentials – %1</source>
        <translation>Данни за вход в Sunshine – %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>Данни за вход в Sunshine</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>Въведете данните за вход в уеб интерфейса на Sunshine за този хост</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Потребителско име</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Запомняне на данните за вход</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>Запазване и нов опит</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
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
        <translation>Пренос на файлове</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>В опашката</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>Планиране на папката</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Изпращане</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Получаване</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>Запазване / проверка</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Отказване</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Отказано</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>На пауза</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>Прекъснато — може да продължи</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Неуспешно</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>Завършването не е потвърдено</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завършено</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Очаква преглед</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропуснато</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>остават около %1 с</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>Чакащи преноси: %1. Затварянето на този панел не ги спира.</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>Преноси, които могат да продължат: %1. Проверете съобщението на всеки пренос и при нужда възстановете достъпа до файла или папката; важат ограниченията за задържане на хоста.</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>Преносите и резултатите се запазват и след рестартиране на клиента, докато не ги изчистите.</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>Конфликти при качване:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Запазване на двете</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Пропускане на съществуващите</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Замяна на съществуващите</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>Скорост…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>Одобряване на прегледаните преноси</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Продължаване на всички</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Пауза на всички</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>Отказ на чакащите</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Нов опит за неуспешните</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Изчистване на завършените</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Изчистване на историята…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Цел: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продължаване</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Locate destination…</source>
        <translation>Посочване на целевата папка…</translation>
    </message>
    <message>
        <source>Locate source…</source>
        <translation>Посочване на източника…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>Ново качване (може да създаде още едно копие)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторен опит</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>Все още няма преноси</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>Отворете „Файлове“ на сдвоен компютър, за да изпратите файлове или да разгледате файловете на хоста. Историята на преносите ще се появи тук.</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>Използвайте „Изпращане на файл…“ на сдвоен компютър, за да добавите файлове.</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>Изчистване на историята на преносите?</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>Премахва всички неактивни записи, включително неуспешните, отказаните, спрените на пауза и прекъснатите преноси. Премахнатите преноси на пауза няма да продължат. Текущите и чакащите преноси продължават, а завършените файлове се запазват. Данните за възстановяване, които не могат да се изчистят безопасно, остават защитени; задържаните данни на хоста изтичат нормално.</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>Скорост на преноса</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>Лимит на полезния товар в KiB/s (0 = без лимит). Промените важат за активните преноси.</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>Намаляване по време на стрийминг</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>Посочете оригиналната целева папка</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>Посочете оригиналния източник</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>Изберете отново оригиналната целева папка, ако разрешението на портала е изтекло. Запазете скритите файлове за възстановяване в нея. При продължаване се проверяват собствеността на директорията и запазеното съдържание; друга папка не може да поеме незавършено изтегляне.</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>Изберете отново оригиналния файл, ако разрешението на портала е изтекло, или въведете новия му локален път. При продължаване съдържанието му се проверява преди изпращане.</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>Оригинална целева папка</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>Локален път до източника</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Преглед…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>Посочете целевата папка за изтегляне</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>Посочете изходната папка</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>Посочете изходния файл</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>Обновяване на основната папка на източника за цялата папка на пауза</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>Налична е актуализация на Corvantis Client: версия %1</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>Отваряне в браузъра</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>Corvantis Client не успя да отвори уеб браузър на този компютър. Отворете сами този адрес в браузър:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Копиране на адреса</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>ИЗВЪН ПИКА</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>В ПИКА</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>Таймерът за използване е недостъпен.</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>Планът за използване е недостъпен. Удостоверете се чрез отдалечено включване, за да изтеглите днешния график.</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>Отчитането на използването е на пауза.</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>Сесията приключва. Удължете с кредити</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>Извън прозореца за разпределение (EST)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Следващо: %1 в %2 (%3)</translation>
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
        <translation>Остават: %1 (%2 с)</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>Оставащото време е недостъпно</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>Общ лимит: %1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>Общ лимит: --</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>Извличане на данните за дневния лимит...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>Нов опит за извличане на лимита след %1 секунди...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>Оставащ кредит: %1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>Предупреждение: остава по-малко от %1 кредит.</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>Текущ час (EST): %1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>Часовите лимити не можаха да се заредят. Обновете.</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>Обновяване на данните за вход в Corvantis…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>Услугата Corvantis отново отказа заявката за дневния лимит след влизане.</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>В отговора с плана липсва JSON обект</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>В отговора с плана липсват дефиниции на прозорци</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>Крайната точка на плана не върна използваеми прозорци</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>Извън пика (по подразбиране)</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>В пика (по подразбиране)</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>План за използване по подразбиране</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>Отговорът с плана съдържа твърде много прозорци</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>Виртуалната машина е спряна</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>Изключване на виртуалната машина</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>ВМ е готова за свързване</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>Подготовка на виртуалната машина</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>%1 е спряна. Ако AMD GPU е бил пренасочен, спирането на ВМ не го връща за приложенията на хоста. Изключете хоста, потвърдете изключването на захранването, изчакайте шест минути и стартирайте режим Gaming/Bare Metal, преди да използвате GPU приложения на хоста.</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>Заявка за незабавно изключване на захранването на %1 и изчакване на потвърждение.</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>Заявка за нормално изключване на %1 и изчакване ОС да се изключи.</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>Пренасочването на GPU е активно и услугата Corvantis Host в гостуващата система е достъпна. Изберете работен плот или приложение, когато искате да се свържете.</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>Проверка на зададения GPU и изчакване на Corvantis Host във ВМ. Хостът може за кратко да прекъсне връзката по време на подготовката на GPU. Това може да отнеме до четири минути.</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>Подготовката на ВМ не стартира стрийминг. Изберете работен плот или приложение, когато е готова.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Спиране на изчакването</translation>
    </message>
</context>
<context>
    <name>VmTransitionManager</name>
    <message>
        <source>The selected VM did not confirm shutdown within 240 seconds. Check its status before trying again.</source>
        <translation>Избраната ВМ не потвърди изключването в рамките на 240 секунди. Проверете състоянието ѝ, преди да опитате отново.</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>ВМ не беше готова в рамките на 240 секунди. Проверете зададения GPU и услугата Corvantis Host във ВМ. ВМ може все още да се стартира.</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>Хостът представи сертификат, различен от сдвоения.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Адресът на хоста е неизвестен. Обновете хоста и опитайте отново.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>Хостът няма закрепен сертификат. Сдвоете с него, преди да промените режима му.</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>Неуспешно изключване на хоста: %1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>Неуспешно удостоверяване. Проверете запазените данни за вход на хоста.</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>Идентичността на ВМ е недостъпна. Обновете списъка с ВМ, преди да я спрете.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>Хостът няма закрепен сертификат. Сдвоете с него, преди да спрете ВМ.</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>Проверка на избраната ВМ преди изключване...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>Избраната ВМ изчезна, беше заменена или не можа да бъде проверена. Няма да се изпращат повече заявки за спиране. Обновете списъка с ВМ.</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>Обновете Corvantis Host за поддръжка на спиране на ВМ с проверка на идентичността.</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>Изчакване ОС на избраната ВМ да се изключи...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>Състоянието на захранването на избраната ВМ не можа да бъде проверено. Обновете състоянието ѝ, преди да я спрете.</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>Отговорът за изключване бе прекъснат — проверка на избраната ВМ...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>Неуспешно спиране на ВМ: %1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>Неочакван отговор от хоста при спиране на ВМ</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>Хостът не потвърди идентичността на избраната ВМ. Обновете състоянието ѝ, преди да опитате отново.</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>ВМ е спряна. Ако AMD GPU е бил пренасочен, връщането към GPU приложенията на хоста изисква изключване на хоста, потвърдено изключване на захранването, шестминутна пауза и след това стартиране на Gaming/Bare Metal.</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>Идентичността на хоста е недостъпна. Обновете хоста, преди да подготвите ВМ.</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>Идентичността на ВМ и готовността на GPU не са проверени. Обновете списъка с ВМ; обновете Corvantis Host, ако информацията за готовност все още липсва.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>Хостът няма закрепен сертификат. Сдвоете с него, преди да подготвите ВМ.</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>Проверка на готовността на GPU за ВМ...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>Хостът върна невалиден отговор за готовността на ВМ.</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>Идентичността на хоста се промени или отчитането на готовност не се поддържа. Обновете хоста и Corvantis Host.</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>Готовността на GPU не може да бъде проверена за тази ВМ. Обновете списъка с ВМ и проверете дали Corvantis Host поддържа готовност за всяка ВМ.</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>Изчакване хостът да обнови готовността на GPU за тази ВМ...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>Избраната ВМ беше заменена. Изберете я отново от обновения списък с приложения.</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>На този хост няма наличен физически GPU. Стартирайте режим Gaming/Bare Metal чрез наличните контроли за захранване, след това подгответе ВМ отново.</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Готово за свързване — пренасочването на GPU е активно</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>GPU не е зададен на тази ВМ. Проверете коя ВМ го използва, преди да подготвите тази.</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>ВМ съобщи за грешка по време на подготовката на GPU.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>Подготовка на пренасочването на GPU...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>GPU е зададен — изчакване на прокси за връзката на гостуващата система...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>GPU е зададен — изчакване на Corvantis Host във ВМ...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>Проверка на собствеността на GPU, ROM, фърмуера и съвместимостта на помощните компоненти на ВМ...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>Неуспешно удостоверяване при предварителната проверка на GPU. Проверете запазените данни за вход на хоста.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>Предварителната проверка за стартиране на GPU не можа да завърши. Проверете връзката с хоста и инсталирайте съответните компоненти на Corvantis Host за поддръжка на ВМ.</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>Хостът върна невалиден отговор от предварителната проверка на GPU.</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>Подготовката на GPU беше блокирана от хоста.</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>Идентичността на ВМ/хоста се промени по време на предварителната проверка на GPU. Обновете списъка с ВМ.</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>Предварителната проверка на GPU е успешна. Тази работеща ВМ трябва да се рестартира, за да се свърже GPU.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>Подготовка на пренасочването на GPU и стартиране на ВМ...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>Хостът прекъсна връзката по време на подготовката — изчакване на готовността на ВМ...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>Заявена е подготовка на ВМ — изчакване на зададения GPU и Corvantis Host...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>Отговорът на хоста беше твърде голям.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>Предварителната проверка за стартиране на GPU не можа да бъде завършена: %1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>ПРОВЕРКА НА WEBGPU</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>WEBGPU Е НЕДОСТЪПЕН</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>WEBGPU НЕ Е ПРОВЕРЕН</translation>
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
        <translation>Присъединете се към общността ни в Discord</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>Добавяне на геймърски компютър</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Клиентски портал</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Тест на връзката</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>Добавяне на компютър</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>Помощ, акаунт и инструменти</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Помощ и поддръжка</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Клиентски портал</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>Тест на скоростта на интернет</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>Общност в Discord</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>Пренос на файлове (чакащи: %1)</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>Пренос на файлове</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Наистина ли искате да излезете?</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis Client не откри работещ хардуерно ускорен видеодекодер. Производителността на стрийминга може да е силно влошена в тази конфигурация.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Натиснете бутона „Помощ“ за повече информация как да решите този проблем.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Хардуерното ускорение не работи под XWayland. Продължаването под XWayland може да доведе до лоша производителност на стрийминга. Опитайте да стартирате с QT_QPA_PLATFORM=wayland или преминете към X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Натиснете бутона „Помощ“ за повече информация.</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>Тази версия на Corvantis Client не е оптимизирана за вашия компютър. Изтеглете версията „%1“ на Corvantis Client за най-добра производителност на стрийминга.</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>Corvantis Client откри геймпадове без съпоставяне:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Натиснете бутона „Помощ“ за информация как да съпоставите геймпадовете си.</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>Пренос на файлове: чакащи %1 — преглед на напредъка</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>Преносите на файлове очакват преглед — отваряне</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>Пренос на файлове: %1 на пауза или прекъснати — продължаване</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>Преносите на файлове завършиха — преглед на резултатите</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>Този компютър вече не е готов. Проверете „Геймърски компютри“ и опитайте отново.</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>Пренос на файлове: %1 неуспешни — вижте защо</translation>
    </message>
</context>
</TS>
