<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>Додати ігровий ПК</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>Дайте цьому ПК назву (необов’язково)</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>Кожен чудовий ПК заслуговує на ім’я. Як назвете свій? (Зовсім необов’язково)</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>Назва ігрового ПК (необов’язково)</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Введіть IP-адресу хост-ПК:</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>IP-адреса хоста</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>Додати IP хоста</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Увійдіть, щоб запустити ігровий ПК і виконати сполучення</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>Якщо не змінити ліміт сеансу, ігровий ПК автоматично вимкнеться через 2 години. Ліміт можна збільшити до 12 годин на сайті облікового запису.</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>Відкрити сайт облікового запису</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Ім’я користувача або ідентифікатор</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Пароль або секретний токен</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>Використовувати ті самі дані для Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>Облікові дані Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>Ім’я користувача Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>Пароль Corvantis Host</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>Зберегти облікові дані на цьому пристрої</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Запустити й сполучити</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>Вказати IP хоста вручну</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>Назад до автосполучення</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Додаткові налаштування</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Відеодекодер</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Автоматично (рекомендовано)</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Примусово програмне декодування</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Примусово апаратне декодування</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Відеокодек</translation>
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
        <translation>AV1 (експериментально)</translation>
    </message>
    <message>
        <source>Enable HDR (Experimental)</source>
        <translation>Увімкнути HDR (експериментально)</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Трансляція підтримуватиме HDR, але деяким іграм для ввімкнення режиму HDR може знадобитися HDR-монітор на хост-ПК.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>Трансляція HDR не підтримується на цьому ПК.</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>Увімкнути YUV 4:4:4 (експериментально)</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Добре підходить для трансляції робочого столу та ігор із великою кількістю тексту, але не рекомендовано для динамічних ігор.</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>Зняти обмеження бітрейту (експериментально)</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>Відкриває дуже високі значення бітрейту для хостів Sunshine. Використовуйте лише під час трансляції дротовою локальною мережею Ethernet.</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Автоматично знаходити ПК у локальній мережі (рекомендовано)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Автоматично виявляти заблоковані з’єднання (рекомендовано)</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Показувати статистику продуктивності під час трансляції</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Показувати відомості про продуктивність трансляції в реальному часі.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>Під час трансляції її можна будь-коли перемкнути комбінацією Ctrl+Alt+Shift+S або Select+L1+R1+X.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Оверлей продуктивності не підтримується на Steam Link і Raspberry Pi.</translation>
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
        <translation>Продовжити гру</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Вийти з гри</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>Підготувати ВМ до підключення GPU</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>Підключитися до ВМ</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Запустити гру</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Прямий запуск</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Запускати цей застосунок одразу після вибору хоста, минаючи сітку застосунків.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Приховати гру</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Приховати цю гру із сітки застосунків. Щоб відкрити приховані ігри, клацніть хост правою кнопкою миші та виберіть «%1».</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Показати всі застосунки</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Зупинити ВМ</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Примусово зупинити ВМ</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>Вибрана ВМ більше недоступна або її ідентифікатор змінився. Оновіть список ВМ і виберіть її знову.</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>Операція з ВМ уже виконується.</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Готово до підключення — прокидання GPU активне</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>Стан ВМ недоступний</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>Готовність GPU не перевірено</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>GPU призначено — очікування підключення гостьової системи</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>Потрібна підготовка GPU</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>ВМ не готова до підключення</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>Недоступно, поки активне прокидання GPU</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>У мережі й готово до запуску</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>ВМ запускається</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>Помилка ВМ</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>Готовність GPU не перевірено — виберіть для перевірки</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>GPU призначено — очікування Corvantis Host і проксі підключення</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>ВМ працює без прокидання GPU — виберіть для підготовки</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>ВМ зупинена; якщо її вибрати, її буде запущено</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>Недоступно, поки GPU зайнятий ВМ</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>Очікування операції з ВМ</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>Застосунок запущено · Можна продовжити</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>Готово до запуску</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>Можна продовжити · Прокидання GPU активне</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>Готово до підключення · Прокидання GPU активне</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>GPU призначено · Очікування гостьової системи</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>ВМ зупинена</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>Вибраний застосунок більше не доступний. Виберіть його знову.</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>Запущений застосунок змінився. Перегляньте список застосунків, перш ніж повторити спробу.</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>Вибраний застосунок змінився або більше не готовий до запуску. Виберіть його знову.</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Схоже, на цьому комп’ютері немає застосунків або деякі застосунки приховано</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>УСІ ЗАСТОСУНКИ / ВКЛЮЧНО З ПРИХОВАНИМИ</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>ВАШІ ЗАСТОСУНКИ Й ВІРТУАЛЬНІ МАШИНИ</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>Показано записів: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Ви справді хочете вийти з %1? Увесь незбережений прогрес буде втрачено.</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>Дія із застосунком недоступна</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>Ця програма не є ВМ і не може бути запущена як ВМ.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Комп’ютер</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>Ідентифікатор ВМ недоступний. Оновіть список ВМ, перш ніж зупиняти її.</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>Не вдалося відкрити діалог перезапуску. Оновіть або перевстановіть Corvantis Client.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Адреса хоста невідома. Оновіть хост і повторіть спробу.</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Зупинити ВМ</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Примусово зупинити ВМ</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>Підготувати прокидання GPU</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>%1 працює без прокидання GPU. Підготовка перезапустить ВМ і може перервати трансляцію з хоста. Спершу збережіть роботу. Продовжити?</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>Примусово зупинити %1? ВМ буде негайно вимкнено без коректного завершення роботи, як під час вимкнення живлення. Незбережені дані буде втрачено. Продовжити?</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>Зупинити %1? Незбережені дані в цій ВМ можуть бути втрачені.</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>Помилка ВМ</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>Немає збережених облікових даних</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>Для цього хоста не збережено облікові дані Sunshine. Збережіть ім’я користувача й пароль через «Керування обліковими даними» в налаштуваннях і повторіть спробу.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>Налаштування звуку</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Конфігурація звуку</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Стерео</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>Об’ємний звук 5.1</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>Об’ємний звук 7.1</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Вимикати динаміки хост-ПК під час трансляції</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Щоб налаштування набуло чинності, перезапустіть поточну гру</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>Вимикати звук трансляції, коли вікно Corvantis Client неактивне</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Вимикає звук Corvantis Client, коли ви перемикаєтеся через Alt+Tab або клацаєте інше вікно.</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>Автоматичне сполучення</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Увійдіть, щоб запустити ігровий ПК і виконати сполучення</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Ім’я користувача або ідентифікатор</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Пароль або секретний токен</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Запам’ятати облікові дані</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Запустити й сполучити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>AutoPairFlow</name>
    <message>
        <source>Gaming PC</source>
        <translation>Ігровий ПК</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>Сталася помилка — див. повідомлення…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Введіть ім’я користувача та пароль.</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>Повторний вхід у Corvantis…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>Автентифікація API (онлайн-панель керування)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Облікові дані сполучення Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Автентифікація для вимкнення</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>Облікові дані збережено: %1</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>Сполучення виконано, але не вдалося зберегти %1. Перевірте налаштування сховища облікових даних.</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>Час очікування сполучення вичерпано: хост Corvantis ще запускався. Зачекайте кілька секунд і повторіть спробу.</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>Ігровий ПК у мережі — триває сполучення…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>Сполучення виконано, але облікові дані не вдалося зберегти. Повторіть через «Керування обліковими даними».</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>Потрібні облікові дані Corvantis — %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>Потрібні облікові дані Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Ім’я користувача Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Пароль Corvantis</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>BasicSettingsGroup</name>
    <message>
        <source>Basic Settings</source>
        <translation>Основні налаштування</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Роздільність і FPS</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>Це фіксовані значення ручної трансляції. Знайдені передустановки показують розмір кожного монітора в пікселях; вони не стежать за вікном. Для автоматичного узгодження на моніторі, де починається трансляція, використовуйте меню «Налаштування дисплея» ПК.</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>Завеликі для вашого ПК або мережі значення можуть спричиняти затримки, ривки чи помилки. Підтримка декодера перевіряється на вибраному моніторі під час запуску трансляції.</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>Власна: %1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>Власна (без вирізу): %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Інше</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>Інше (%1 FPS)</translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation>Бітрейт відео:</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>Бітрейт відео: %1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Зменште бітрейт на повільних з’єднаннях. Збільште його, щоб покращити якість зображення.</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>За замовчуванням (%1 Mbps)</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Режим відображення</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Повноекранний режим зазвичай забезпечує найкращу продуктивність, але вікно без рамки може краще працювати з такими функціями, як Spaces у macOS, Alt+Tab, інструменти для знімків екрана, екранні оверлеї тощо.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Повноекранний</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Вікно без рамки</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Віконний</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(рекомендовано)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Вимкнення V-Sync зменшує затримку відтворення нижче за кадр, але може спричиняти помітні розриви зображення</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Рівномірність кадрів</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Вирівнювання кадрів зменшує мікроривки, затримуючи кадри, що надходять зарано</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>Користувацькі роздільності офіційно не підтримуються GeForce Experience, тому роздільність екрана хоста не буде змінено. Її потрібно встановити вручну в грі.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Роздільності, які не підтримує клієнт або хост-ПК, можуть спричиняти помилки трансляції.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Введіть власну роздільність:</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Введіть власну частоту кадрів:</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>Вебігри</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>Підключитися до ігрового ПК</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Сховати</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>Примусово вимкнути цей ігровий ПК (потрібне підтвердження).</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>Сховати це сповіщення.</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>Залишилося %1 хв %2 с</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>Запуск у фоновому режимі</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>Підготовка до запуску %1…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>Цей ПК вилучено. Виберіть ПК для повторного запуску.</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>%1 готовий до підключення. Завершуйте гру, коли вам зручно.</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>%1 більше не в мережі. Поверніться до списку ігрових ПК, щоб перевірити його стан.</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>%1 у мережі, але версія його сервера трансляції не підтримується.</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>%1 запускається — пограйте у вебгру, поки чекаєте.</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>Введіть дані облікового запису ввімкнення, щоб запустити %1.</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>%1 відповідає. Перевірка служби трансляції…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>Відстеження запуску зупинено. Перевірте стан ПК перед підключенням.</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>Підготовка примусового вимкнення %1…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>Служба трансляції ще не готова. Перевірте ПК і повторіть спробу.</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>Камеру вимкнено.</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>Вибрана камера недоступна. Виберіть камеру в налаштуваннях.</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>Локальну камеру не знайдено.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Запуск камери…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>Ця камера не підтримує вибрану роздільність або частоту кадрів. Виберіть підтримуваний режим.</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>Не вдалося отримати доступ до камери. Перевірте дозволи та чи не використовує її інший застосунок.</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>Камеру від’єднано або доступ до неї відкликано.</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>Камера недоступна. Увімкніть прокидання камери на Linux Host і перепідключіться.</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>Цей хост не підтримує вибраний режим камери.</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 Перемикання способу передавання камери…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>Камера УВІМК. — %1x%2, до %3 FPS · %4 — Ctrl+Alt+Shift+B: вимк.</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>Захоплення або передавання з камери перестало просуватися.</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>Не вдалося налаштувати сеанс камери.</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Типова камера</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>Захоплення з камери не відповідає вибраній роздільності або формату.</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>Кадр камери перевищує обмеження вибраного режиму.</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>Помилка кодування відео з камери.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Помилка апаратного кодування відео з камери.</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>Неочікувані вихідні дані кодувальника камери.</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>Не вдалося запустити стиснений потік камери.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>Прокидання камери (Linux Host)</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>Збережена камера (оновіть для перегляду)</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Типова камера</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>Оновити список камер</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>Під час трансляції натисніть Ctrl+Alt+Shift+B, щоб увімкнути або вимкнути камеру. На початку кожного сеансу вона вимкнена. Потрібні Qt 6.4+ Multimedia та налаштована віртуальна камера на Linux Host. Використовується потік H.264/H.265 камери, якщо він доступний, інакше апаратний H.264, потім сумісний режим JPEG. Вибраний спосіб показано в стані камери. Для вищих режимів потрібні відповідні можливості камери та достатня пропускна здатність клієнта, хоста й мережі.</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>Роздільність і частота кадрів камери</translation>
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
        <translation>Перед запуском цього застосунку в режимі bare metal хост потрібно вимкнути. Після вимкнення зачекайте 6 хвилин, перш ніж знову запускати хост Bare Metal.</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Продовжити гру</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Вийти з гри</translation>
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
        <translation>Не вдалося підключитися до %1</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>Комп’ютер %1 не сполучено. Відкрийте Corvantis Client і виконайте сполучення, перш ніж отримувати список ігор.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Підключення до ПК...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Сполучення... Введіть «%1» на %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Сполучення успішно виконано</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 уже сполучено</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>%1, ПК за адресою %2, сполучено як окремий ПК: це інший ПК, а не %3, який залишено без змін. Якщо %3 більше немає, вилучіть його в Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Підключення до ПК...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Вихід із застосунку...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>Не вдалося знайти застосунок %1</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Підключення до ПК...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Завантаження списку застосунків...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Ви справді хочете вийти з %1? Увесь незбережений прогрес буде втрачено.</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>Комп’ютер %1 не сполучено. Відкрийте Corvantis Client і виконайте сполучення, перш ніж починати трансляцію.</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Не вдалося вийти із застосунку, причина: %1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>Ідентифікатор %1 змінився: він більше не пред’являє сертифікат, з яким його було сполучено. Якщо його перевстановили, виконайте сполучення знову командою &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; і введіть цей PIN-код на хості; інакше вилучіть його в Corvantis Client.</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>%1 не відповідає за адресою %2: ПК за цією адресою — %3, інший ПК з вашого списку. Якщо %1 більше немає, вилучіть його в Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>%1 тепер відповідає під ідентифікатором, яким цей клієнт не може назвати збережені про нього дані, тому його запис залишено без змін.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>ПК за адресою %1 відповідає з ідентифікатором %2 — іншого ПК з вашого списку, тому його не додано, а %2 залишено без змін. Кожен ПК повинен мати власний ідентифікатор: перевірте ПЗ хоста на ПК за адресою %1, потім виконайте сполучення знову.</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>%1 тепер відповідає з ідентифікатором %2 — іншого ПК з вашого списку, тому обидва записи залишено без змін. Кожен ПК повинен мати власний ідентифікатор: перевірте ПЗ хоста на %1, потім виконайте сполучення знову.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>ПК за адресою %1 відповідає з ідентифікатором %2, але є іншим ПК, тому сполучення з ним не виконано, а %2 залишено без змін. Кожен ПК повинен мати власний ідентифікатор: перевірте ПЗ хоста на ПК за адресою %1, потім виконайте сполучення знову.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>У мережі</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в мережі</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Сполучено</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Не сполучено</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Назва: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Стан: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Активна адреса: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Локальна адреса: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Віддалена адреса: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>Адреса IPv6: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Адреса, задана вручну: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC-адреса: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Стан сполучення: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID запущеної гри: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>Порт HTTPS: %1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>Не вдалося ініціювати вимкнення системи.</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>Неправильний вибір ПК.</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>Цей ПК зараз не в мережі.</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>Вимкнення хоста не підтримується для цього ПК.</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>Для цього ПК немає доступної адреси.</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>Відсутній сертифікат хоста. Спершу виконайте сполучення з цим ПК, потім повторіть спробу.</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>Для вимкнення хоста потрібні збережені облікові дані Sunshine для цього ПК. Збережіть їх через «Керування обліковими даними» і повторіть спробу.</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>Вимкнення не підтверджено: %1 не відповів. Можливо, він уже вимкнений або недоступний із цієї мережі.</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Ідентифікатор змінився</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Конфлікт ідентифікаторів</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Username</source>
        <translation>Ім’я користувача</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Збереження…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
</context>
<context>
    <name>CustomValueDialog</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Введіть ціле число від %1 до %2.</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Ви справді хочете вилучити «%1»?</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>Цей ПК розташований за адресою %1 (%2).</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>Цей ПК більше не доступний. Скасуйте та виберіть його знову.</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>Виберіть налаштування дисплея для цього клієнтського пристрою та цього ПК. Автоматичне узгодження використовує екран, на якому ви починаєте трансляцію, з частотою 60 Гц / 60 FPS. Перевірка повторюється перед кожною трансляцією, але ніколи під час гри.</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>Це застосунок ВМ, що працює через проксі. Щоб узгодити його дисплей автоматично, виконайте сполучення з власним записом хоста ВМ і скористайтеся там «Налаштуванням дисплея». Дисплей фізичного ігрового ПК не буде змінено. Для цього підключення задайте дисплей гостьової системи та роздільність клієнта вручну.</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>Не вдалося визначити власний піксельний режим поточного монітора. Перевірте підключення дисплея та повторіть автоматичний режим або виберіть ручний.</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>Ручне налаштування зберігає роздільність і FPS із налаштувань клієнта. На хості відкрийте параметри дисплея операційної системи, виберіть дисплей трансляції (VDD у Windows) і встановіть ту саму роздільність. Почніть із 60 Гц і 60 FPS. Цей вибір можна змінити пізніше в меню «Налаштування дисплея» ПК.</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>Використовуються ваші ручні налаштування трансляції.</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>Перевірка вибраного ПК перед застосуванням %1 × %2 при 60 Гц…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>Хост не підтримує роздільність вашого екрана %1 × %2 при 60 Гц. Виберіть підтримувану роздільність нижче (спершу з найближчим співвідношенням сторін) або налаштуйте обидві сторони вручну в параметрах дисплея та налаштуваннях клієнта.</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>Клієнт і хост узгоджено: %1 × %2 при 60 Гц / 60 FPS.</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>Монітор клієнта змінився, поки виконувався запит до хоста. Режим хоста, можливо, уже змінено. Перевірте його або повторіть автоматичне узгодження для монітора, показаного вище.</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>Монітор клієнта змінився. Автоматичне узгодження використає монітор, показаний вище; повторіть, щоб перевірити його підтримувані режими.</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>Потрібне сполучене підключення до хоста з перевіреним сертифікатом. Виконайте сполучення з цим ПК, перш ніж використовувати автоматичне узгодження.</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>Застосування та перевірка режиму дисплея хоста…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>Перевірка підтримуваних режимів вибраного дисплея хоста…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>Зміну дисплея не підтверджено. Можливо, її вже застосовано. Перевірте параметри дисплея хоста перед повтором або продовжте з ручними налаштуваннями клієнта.</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Цей хост не надав перевіреного списку режимів дисплея. Оновіть хост до версії з підтримкою узгодження дисплея або налаштуйте вручну: виберіть дисплей трансляції в параметрах дисплея хоста, потім задайте ту саму роздільність і 60 FPS у налаштуваннях клієнта.</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Цей хост не надав сумісного списку режимів дисплея. Оновіть хост до випуску з підтримкою узгодження дисплея або налаштуйте вручну: виберіть дисплей трансляції в параметрах дисплея хоста, потім задайте ту саму роздільність і 60 FPS у налаштуваннях клієнта.</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>Відповідь дисплея не відповідає вибраному хосту. Трансляцію не буде запущено автоматично.</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>Хосту не вдалося узгодити цей дисплей. Налаштуйте вручну або повторіть спробу, коли хост буде вільний.</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>Автоматичне керування дисплеєм недоступне. Налаштуйте дисплей хоста та роздільність клієнта вручну.</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>Хост повернув неповні ідентифікаційні дані дисплея. Налаштуйте вручну.</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>Хост не підтвердив запитану роздільність і частоту оновлення. Перевірте його параметри дисплея вручну.</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>Хост повернув недійсний список режимів.</translation>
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
        <translation>Налаштування дисплея</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>Монітор %1: %2 × %3 власних пікселів. Автоматично за замовчуванням: 60 Гц / 60 FPS.</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>Монітор %1: власний піксельний режим недоступний. Налаштуйте вручну або повторіть після перевірки підключення дисплея.</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>Запам’ятати для цього екрана й ПК</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>Дисплей хоста може ненадовго згаснути. Скасування зараз не відмінить зміну режиму, яку хост уже прийняв.</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>Автоматичне узгодження (рекомендовано)</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Ручне налаштування</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>Використати вибрану підтримувану роздільність</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>Використати ручні налаштування для цього ПК</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>Повторити автоматичне узгодження</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>FileTransferManager</name>
    <message>
        <source>Cannot clear local download state; restore its destination access first.</source>
        <translation>Неможливо очистити локальний стан завантаження: спершу відновіть доступ до теки призначення.</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>Неможливо очистити збережену історію передавань.</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>Ліміт черги передавань</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>Немає неактивної історії для очищення. Поточні й заплановані передавання зберігаються.</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>Неможливо зберегти запит на очищення історії. Відновіть доступ до сховища клієнта перед очищенням.</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>Вилучено неактивних записів: %1. Поточні й заплановані передавання тривають; завершені файли збережено.</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>Підсумок: нових файлів — %1, зберегти обидві копії — %2, пропустити — %3, замінити — %4, тек — %5.</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>Ідентифікатор хоста або сполучення змінилися. Виберіть потрібний хост знову.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Клієнт закрито. Збережені сеанси хоста завершаться автоматично.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>Досягнуто ліміту черги передавань. Вилучіть завершені записи, перш ніж додавати нові.</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>Вибраний хост недоступний або більше не сполучений.</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>Вибраний хост змінився під час надання доступу до файлів. Виберіть його знову.</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>Вибір файлів</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>Хост недоступний або не сполучений.</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>Читання дозволеної теки хоста…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>Ідентифікатор хоста змінився; оновіть перед завантаженням.</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>Виберіть наявну локальну теку призначення.</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>Записів: %1. Пропущено непідтримуваних: %2.</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>Показано сторінку записів; натисніть «Далі», щоб продовжити.</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>Ідентифікатор хоста змінився під час вибору теки.</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>Тека неповна або перевищує обмеження; виберіть підтримувані файли окремо.</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>Недійсний або непереносний маніфест теки хоста.</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>Неможливо зберегти повний план завантаження. Відновіть сховище й перезапустіть клієнт.</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>Завантаження тек додано до черги.</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>Очікування скасування збережених даних хоста…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>Скасовано локально. Непідтверджений сеанс хоста завершиться автоматично.</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>Призупинено перед надсиланням.</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>Повтор очікуваного скасування…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>Очікування відновлення…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>Неможливо відновити: хост недоступний або сполучення змінилося.</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>Ідентифікатор хоста змінився; оновіть файли хоста.</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>Неможливо повторити: хост недоступний або сполучення змінилося. Виберіть потрібний хост знову.</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>Розташування джерела оновлено. Під час відновлення буде перевірено початковий вміст.</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>Доступ до теки оновлено. Під час відновлення буде перевірено раніше розпочаті файли.</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>Доступ до теки призначення оновлено. Перед продовженням буде перевірено початкову проміжну теку, власника каталогу та вміст.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>Неможливо зберегти стан відновлення передавання. Відновіть локальне сховище та дозволи, потім перезапустіть клієнт.</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>Неможливо створити каталог історії передавань.</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>Неможливо заблокувати історію передавань; можливо, її використовує інший клієнт.</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>Неможливо відкрити блокування історії передавань.</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>Неможливо прочитати очікуване очищення історії.</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>Недійсне очікуване очищення історії; збережіть його дані відновлення.</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>Недійсний ідентифікатор очищеного передавання.</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>Неможливо відновити план теки.</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>Недійсний збережений план теки.</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>Недійсний ідентифікатор плану теки.</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>Неможливо відновити план теки.</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>Неможливо застосувати відновлений план теки.</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>Збережена черга передавань перевищує ліміт.</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>Скасування було перервано. Під час відновлення повториться скасування, а не надсилання.</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>Невідомо, чи завершилося попереднє надсилання. Перевірте теку призначення перед повтором.</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>Передавання відновлено. Відновіть, щоб перевірити доступ до хоста та джерела.</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>Тека містить непідтримувані або зарезервовані імена файлів.</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>Теки з посиланнями або спеціальними файлами не підтримуються.</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>Тека перевищує обмеження у 4096 елементів, 32 рівні вкладеності або довжину шляху.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>Досягнуто ліміту черги передавань.</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>Неможливо зберегти повний план теки. Дані теки не надіслано.</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>Неможливо завершити збереження плану теки.</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>Ця тека завелика, щоб передати її за один раз: її елементи (%1) займають більше за %2 MiB, які клієнт може записати для однієї теки. Передавайте її підтеки по одній.</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>Передавання завелике для збереження і не буде відновлене після перезапуску.</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>Деякі збережені передавання не вдалося прочитати, тому вони не показані.</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>Відновлено перевірене локальне завершення.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Завантаження скасовано.</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>Локальну теку створено.</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>Наявний локальний файл пропущено.</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>Підготовка незмінного знімка для завантаження з хоста…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>Завантажено, контрольну суму перевірено.</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>Термін дії знімка для завантаження минув або його звільнено. Оновіть файли хоста й виберіть завантаження знову.</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>Ідентифікатор знімка для завантаження змінився.</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>Недійсний фрагмент завантаження.</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>Отримання перевіреного знімка…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>Завантаження вже завершено й перевірено.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Клієнт закрито. Збережені сеанси хоста завершаться автоматично.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Надсилання…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>Надсилання на старий хост; перевірка збереження недоступна.</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>Хост зберігає та перевіряє файл…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>Час передавання вичерпано: немає активності мережі.</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>Сертифікат хоста змінився. Перевірте хост і виконайте сполучення знову.</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>Відповідь хоста завелика.</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>Призупинено. Під час відновлення буде перевірено зміщення, отримане хостом.</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>Скасовано локально; скасування на хості не вдалося перевірити.</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>Зупинено локально; скасування на хості не вдалося перевірити. Збережені дані буде видалено після закінчення терміну.</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>Скасовано. Можливо, хост уже зберіг цей файл; перевірте перед повтором.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Скасовано.</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>Не вдалося встановити закріплене підключення до хоста. Перевірте зв’язок і сполучення.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>Неможливо зберегти стан відновлення передавання. Відновіть локальне сховище й перезапустіть клієнт перед відновленням.</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>Скасовано локально. Непідтверджені дані хоста буде видалено після закінчення терміну.</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>Файл перевищує точний діапазон лічильника байтів протоколу.</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>Перевірка збереженого передавання на хості…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>Неможливо прочитати вибрану теку.</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>Неможливо прочитати вибраний звичайний файл.</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>Перевірка налаштувань надсилання на хості…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>Для надсилання тек потрібен оновлений хост.</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>Хост більше не підтримує цей сеанс передавання. Перевірте теку призначення, перш ніж починати знову.</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>Тека, задана на хості (старий хост)</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>Підготовка контрольної суми файлу…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>Хост відхилив запит (%1): %2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>Помилка надсилання (HTTP %1): %2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>Хост не повернув дійсних налаштувань надсилання. Перевірте сполучення й оновіть хост.</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>Передавання файлів вимкнено на хості. Увімкніть його у вебінтерфейсі та перезапустіть.</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>Файл перевищує обмеження розміру надсилання на хості (%1 МіБ).</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>Для перевірки надсилання та керування конфліктами потрібен оновлений хост.</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>Недійсний розмір фрагмента хоста.</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>Помилка читання вихідного файлу.</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>Вихідний файл збільшився під час підготовки надсилання.</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>Вихідний файл змінився під час підготовки надсилання. Збережіть його й повторіть.</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>Вихідний вміст змінився. Відновіть початковий файл, щоб продовжити, або скасуйте це передавання й виберіть його знову.</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>Перевірка: %1. Очікується ваше підтвердження.</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>Неможливо перевірити надсилання: %1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>Сеанс передавання завершився або хост перезапущено. Перевірте теку призначення, перш ніж повторити як нове надсилання.</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>Недійсна відповідь сеансу передавання. Відновіть, щоб перевірити стан хоста.</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>Метадані теки хоста не відповідають вибраному елементу.</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>Метадані передавання на хості не відповідають джерелу. Дані більше не надсилалися.</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>Скасовано; хост вилучив незавершене надсилання.</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>Наявний файл пропущено; заміну не виконано.</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>Хост не повернув імені збереженого файлу.</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>Теку створено й записано на хості.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>Надіслано, контрольну суму перевірено. Хост підтвердив завершення.</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>Передавання на хості: %1. Повтор почне нове надсилання.</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>Неочікуваний стан сеансу хоста. Відновіть, щоб перевірити стан.</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>Недійсне зміщення передавання на хості.</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>Хост не підтвердив отримання повного фрагмента. Відновіть, щоб перевірити стан.</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>Перед відновленням відновіть початковий вихідний файл.</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>Перевірка початкового джерела перед відновленням…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>Зупинено локально; скасування на хості не підтверджено. Його збережений сеанс завершиться.</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>Передавання перервано: %1. Під час відновлення спершу буде перевірено стан хоста.</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>Джерело змінилося або більше не читається. Відновіть початковий файл перед відновленням.</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>Неможливо прочитати вихідний файл. Відновіть доступ перед відновленням.</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>Хост відхилив надсилання.</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>Хост не підтвердив повного надсилання. Перевірте теку призначення перед повтором.</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>Контрольна сума на хості не збіглася. Перевірте теку призначення та джерело перед повтором.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>Надіслано, контрольну суму перевірено.</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>Надіслано. Старий хост не перевіряє збережений вміст; оновіть хост для перевірки.</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation> Можливо, хост уже зберіг файл; перевірте перед повтором.</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>відповідь хоста була недійсною</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>Цей хост не пропонує передавання файлів. Для цього потрібен Corvantis Host з увімкненим у вебінтерфейсі передаванням файлів.</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>хост не вказав причину</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>Вебігри</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>Грайте в прості ігри, поки ваш ПК запускається або завершує відновлення GPU.</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>Вебігри недоступні</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>Шукаємо вашу наступну гру</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>Завантаження бібліотеки ігор…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>ВЕБГРА</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>Грати</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>Працює на цьому пристрої</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>Вебрушій зупинився. Відкрийте гру знову, щоб повторити спробу.</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>Пограйте в гру, поки чекаєте</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>Ця гра має неправильну або відсутню адресу.</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>Вебрушій не встановлено. Виберіть спосіб встановлення:</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>Ця збірка Corvantis Client не підтримує ігри.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Встановлення...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>Встановити через менеджер пакунків</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>Встановлення... (може знадобитися пароль)</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Завантаження...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>Завантажити середовище виконання (автоматично)</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>Завантаження середовища виконання для ігор...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>Доступно ігор: %1</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ Закрити гру</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>Не вдалося завантажити цю гру.</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>Завантаження гри…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>Не вдалося завантажити цю гру</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>Назад до ігор</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>Призначення кнопок геймпада</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>Налаштування геймпада</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Поміняти місцями кнопки A/B і X/Y геймпада</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Перемикає геймпади на розкладку кнопок у стилі Nintendo</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Геймпад №1 завжди підключено</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Один геймпад завжди залишається підключеним до хоста, навіть якщо до цього ПК геймпади фактично не підключено.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Вмикайте, лише якщо гра, яку ви транслюєте, не підтримує підключення геймпадів після запуску.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>Керування мишею з геймпада утриманням кнопки «Start»</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>Обробляти введення з геймпада, коли Corvantis Client у фоні</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Дає змогу Corvantis Client отримувати введення з геймпада, навіть якщо його вікно не у фокусі</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>Передавати джойстики й кермо (попередня версія)</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>Стандартний зворотний зв’язок джойстика/керма</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>Призначити окремі педалі-повзунки на гальмо й газ</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>Для осей педалей DirectInput Slider 0/1: Slider 0 призначається на Linux ABS_BRAKE, Slider 1 — на Linux ABS_GAS. Увімкніть, якщо окремі педалі PXN визначаються як повзунки. Після зміни почніть нову трансляцію.</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>Потрібен відповідний Linux Host. Застосовується до наступної трансляції. Призначте осі й кнопки в грі. Сумісність з обладнанням ще перевіряється. Діагностика нижче зберігає останній зразок трансляції.</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>Діагностика джойстиків і керма</translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation>Експорт діагностики пристроїв</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>Web Games</source>
        <translation>Вебігри</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>Виберіть швидку гру — ваш ПК продовжує запускатися у фоні.</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>Демо з високим навантаженням на GPU</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>Це демо WebGL/WebGPU працює на GPU цього комп’ютера. Йому може знадобитися потужний GPU, і на вашому локальному пристрої воно може працювати погано або не запуститися взагалі.</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>Для найкращого результату встановіть Corvantis Client на ігровий ПК, запустіть вебгру там і транслюйте ігровий ПК на цей пристрій.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>Продовжити на цьому пристрої</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>Примусово вимкнути цей ігровий ПК?</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>Примусове вимкнення ПК</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>Цей запис не є ПК Bare Metal із прямим керуванням живленням у провайдера. Команду не надіслано.</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>Вибраний ПК вилучено або змінилися його параметри керування живленням. Команду не надіслано.</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>ПК: %1
Адреса: %2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>Примусове вимкнення миттєво знеструмлює весь ігровий ПК Bare Metal, зокрема запущені ВМ. Незбережені дані буде втрачено; можливе пошкодження файлової або операційної системи.</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>За можливості використовуйте звичайне «Вимкнути ПК». Примусове вимкнення може знадобитися, якщо запуск завис до завершення завантаження операційної системи.</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>Введіть обліковий запис панелі керування цього ПК, щоб надіслати підтверджене примусове вимкнення. Це ті самі дані, що використовуються для запуску ігрового ПК.</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>Надсилання примусового вимкнення… Очікування підтвердження від провайдера.</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>Автентифікація та перевірка вибраного ПК Bare Metal…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>Ім’я користувача панелі керування</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>Пароль панелі керування</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>Вимкнути примусово</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>Продовжити запуск</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>HardShutdownManager</name>
    <message>
        <source>Invalid PC or secure power-control address. No command was sent.</source>
        <translation>Недійсний ПК або захищена адреса керування живленням. Команду не надіслано.</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>Примусове вимкнення скасовано. Команду не надіслано. ПК, можливо, ще запускається.</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>Відповідь керування живленням завелика. Перевірте стан живлення ПК у панелі керування.</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>помилка мережі або TLS</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>Примусове вимкнення не підтверджено (%1). ПК усе ще може вимкнутися. Перевірте панель керування перед повтором.</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>Не вдалося увійти в керування живленням (%1). Перевірте облікові дані панелі керування. Команду не надіслано.</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>Вхід у керування живленням не прийнято. Команду не надіслано.</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>У цьому обліковому записі не знайдено рівно одного ПК Bare Metal із вибраною адресою та системним ID. Команду не надіслано. Перевірте публічну адресу ПК і обліковий запис панелі керування.</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>Запит на примусове вимкнення прийнято. Це не підтверджує, що ПК вимкнено. Перевірте панель керування, перш ніж запускати його знову.</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>Провайдер не підтвердив примусового вимкнення. Перевірте стан живлення ПК у панелі керування перед повтором.</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>Підтвердження не отримано. ПК усе ще може вимкнутися. Перевірте панель керування перед повторною спробою.</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>Час автентифікації керування живленням вичерпано. Команду примусового вимкнення не надіслано.</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>Вебігри</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation> у мережі — натисніть на ПК, щоб підключитися</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>Налаштування хоста</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Оптимізувати налаштування ігор для трансляції</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Закривати застосунок на хост-ПК після завершення трансляції</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Застосунок або гру, які ви транслюєте, буде закрито після завершення трансляції. Увесь незбережений прогрес буде втрачено!</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>Вимкнути ПК</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>Вимкнути %1? Це завершить будь-яку активну трансляцію на цьому ПК.</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>Вимкнути цей ПК? Це завершить будь-яку активну трансляцію.</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>Надсилання запиту на вимкнення на %1…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>Надсилання запиту на вимкнення…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>Вимкнення</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>Вимкнення запитано</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Команду вимкнення прийнято.</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>Вимкнення не підтверджено</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>Помилка вимкнення</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Не вдалося ініціювати вимкнення системи.</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>Немає нещодавно активного хоста для вимкнення</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>Вимкнення хоста не підтримується для активного сеансу</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>Для вимкнення хоста потрібні збережені облікові дані Sunshine для цього ПК. Збережіть їх у налаштуваннях хоста й повторіть спробу.</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>Не вдалося зберегти облікові дані Sunshine. Повторіть спробу.</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>Команду вимкнення прийнято. Закриття через 3 секунди...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>Не вдалося ініціювати вимкнення системи. Перевірте дозволи хоста й повторіть спробу.</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>Вимкнути хост</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>Залишити ввімкненим</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Вихід із Corvantis</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Ви підключені до %1 (%2). Вимкнути хост перед виходом із Corvantis?</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Ви підключені до %1. Вимкнути хост перед виходом із Corvantis?</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Ви підключені до хоста %1. Вимкнути хост перед виходом із Corvantis?</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Вимкнути хост перед виходом із Corvantis?</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Введіть ім’я користувача та пароль.</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>Поки хост не вимкнено, час сеансу продовжує йти й оплата нараховується.</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>Надсилання запиту на вимкнення...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>Оновити облікові дані</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>Облікові дані Sunshine використано для цього вимкнення, але зберегти їх на наступний раз не вдалося.</translation>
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
        <translation>Налаштування введення</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>Використовувати буфер обміну хоста для Ctrl+Alt+Shift+V</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>Рекомендовано для настільних застосунків. Старі хости використовують застаріле текстове введення. Вимкніть, щоб явно використовувати застаріле текстове введення на новому хості.</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>Дія вставлення на хості</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Ctrl+Shift+V (термінали)</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Оптимізувати мишу для віддаленого робочого столу, а не для ігор</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Вмикає плавне керування мишею без захоплення курсора клієнта. Ідеально для віддаленого робочого столу, але не працює в більшості ігор.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Під час трансляції режим перемикається комбінацією Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>ПРИМІТКА: через помилку в GeForce Experience ця функція може працювати неправильно, якщо хост-ПК має кілька моніторів.</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Перехоплювати системні комбінації клавіш</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Перехоплює загальносистемні комбінації клавіш, як-от Alt+Tab, які під час трансляції зазвичай обробляє ОС клієнта.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>ПРИМІТКА: деякі комбінації, як-от Ctrl+Alt+Del у Windows, не може перехопити жоден застосунок, зокрема Corvantis Client.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>у повноекранному режимі</translation>
    </message>
    <message>
        <source>always</source>
        <translation>завжди</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Використовувати сенсорний екран як віртуальну сенсорну панель</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Якщо ввімкнено, сенсорний екран працює як сенсорна панель. Якщо вимкнено, сенсорний екран безпосередньо керує вказівником миші.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Поміняти місцями ліву й праву кнопки миші</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Зворотний напрямок прокручування</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>Повноекранний</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Віконний</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>Налаштування інтерфейсу</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>Тема інтерфейсу</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Класична</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Сучасна</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>Перезапустіть Corvantis Client, щоб застосувати вибрану тему.</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>Класична — початковий інтерфейс. Сучасна — панель у темно-синіх і м’ятних тонах. Зміна теми застосовується після перезапуску.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation>Режим вікна інтерфейсу</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Розгорнуте</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Показувати попередження про якість з’єднання</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>Пропонувати сполучення за обліковими даними при клацанні на ПК</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>Якщо ввімкнено, клацання на несполученому ПК відкриває вікно вибору: PIN-код або ім’я користувача й пароль.</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Показувати попередження про конфігурацію</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Інтеграція з Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Показує в статусі Discord назву гри, яку ви транслюєте.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Не вимикати екран під час трансляції</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Не дає запуститися заставці та вимкнутися екрану під час трансляції.</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>Задати пароль локального шифрування</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>Створіть пароль локального шифрування для безпечного зберігання облікових даних API на цьому пристрої. Це не пароль вашого облікового запису.</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>Введіть пароль шифрування</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>Підтвердьте пароль шифрування</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>Запам’ятати на цьому пристрої</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>LocalFileBrowserModel</name>
    <message>
        <source>Directory does not exist: %1</source>
        <translation>Каталог не існує: %1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>Вхід і підключення…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>Керування обліковими даними — %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Керування обліковими даними</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Не задано</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблоковано</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>Потрібні ім’я користувача та пароль.</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>Відсутній ідентифікатор хоста.</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>Для збереження облікових даних потрібен пароль шифрування.</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>Не вдалося зберегти облікові дані.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Збережено</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>Не вдалося очистити облікові дані.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Очищено</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>Автентифікація API (онлайн-панель керування)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Облікові дані сполучення Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Автентифікація для вимкнення</translation>
    </message>
</context>
<context>
    <name>MicrophoneSettingsGroup</name>
    <message>
        <source>System default</source>
        <translation>Системний типовий</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (відсутній)</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>Мікрофон (Sonobus)</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>Увімкнути мікрофон (Sonobus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>Застосовується до всіх хостів.</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>Зупинити перевірку</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>Перевірити мікрофон</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>Не вдалося запустити перевірку мікрофона.</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>Додаткові налаштування мікрофона</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>Sonobus запущено.</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>Sonobus не знайдено. Установіть його або розмістіть поруч із Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>Комп’ютер запускається — залишилося %1 хв %2 с</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>Готуємо віртуальну машину</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>Відновлення графіки</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>Віртуальній машині потрібен монопольний доступ до відеокарти. </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>Відеокарта повертається робочому столу. </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>Комп&apos;ютер перезапуститься — це триватиме близько %1 хв.</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>Підготовка до перезапуску %1...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>Перезапуск прийнято — застосунок запуститься автоматично</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>Підготовка до перезапуску...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>Комп&apos;ютер запускається — застосунок запуститься автоматично</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>Перезапуск завершено — комп&apos;ютер запускається</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>Перемикання графічного режиму — залишилося %1 хв %2 с</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>Комп&apos;ютер запускається. Щойно він знову буде в мережі, застосунок запуститься автоматично.</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>Комп&apos;ютер вимкнено, він охолоджується. Не закривайте це вікно — гра запуститься автоматично.</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>Скасувати перезапуск?</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>Комп&apos;ютер уже вимкнено. Якщо скасувати зараз, його доведеться перезапустити вручну. Ви впевнені?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Cancel Restart</source>
        <translation>Скасувати перезапуск</translation>
    </message>
</context>
<context>
    <name>ModernActivityBar</name>
    <message>
        <source>No active transfers</source>
        <translation>Немає активних передавань</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>В очікуванні: %1</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Очікує перевірки</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>Призупинено або перервано: %1</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Нещодавні дії</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Передавання</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>Перебіг  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>Усі передавання  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>Не вдалося: %1</translation>
    </message>
</context>
<context>
    <name>ModernAppCard</name>
    <message>
        <source>VIRTUAL MACHINE</source>
        <translation>ВІРТУАЛЬНА МАШИНА</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>РОБОЧИЙ СТІЛ</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>ЗАСТОСУНОК</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>Підготувати ВМ</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Підключитися</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · Приховано</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Інші дії для %1</translation>
    </message>
</context>
<context>
    <name>ModernPcCard</name>
    <message>
        <source>CHECKING</source>
        <translation>ПЕРЕВІРКА</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>НЕ В МЕРЕЖІ</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>СУМІСНІСТЬ</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>ПОТРІБНЕ СПОЛУЧЕННЯ</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>У МЕРЕЖІ</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>Перевірка доступності цього ПК</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>Не в мережі · Доступні параметри живлення й підключення</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>Версія хоста не підтримується цим клієнтом</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>Виконайте сполучення, щоб підключитися</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>Сполучено й доступно · Запущено застосунок</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>Сполучено й доступно</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>Перевірка стану…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в мережі</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>Проблема сумісності</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>Потрібне сполучення</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>У мережі · Сполучено</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>ОСТАННІЙ СЕАНС: %1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>ОСТАННІЙ СЕАНС: підключено</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>На цьому пристрої немає записаних сеансів трансляції</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Інші дії для %1</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>ОСТАННІЙ ВИКОРИСТАНИЙ ПК</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>ВАШ ІГРОВИЙ ПК</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>Налаштування дисплея</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Параметри ПК</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файли</translation>
    </message>
    <message>
        <source>IDENTITY CONFLICT</source>
        <translation>КОНФЛІКТ ІДЕНТИФІКАТОРІВ</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Відповідає як інший ПК з вашого списку</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Більше не пред’являє свій сертифікат</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>ІДЕНТИФІКАТОР ЗМІНИВСЯ</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>ВАШІ КОМП’ЮТЕРИ</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>Додайте свій ігровий ПК</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>Увійдіть у Halvenor або підключіться до власного хоста.</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ Додати ігровий ПК</translation>
    </message>
</context>
<context>
    <name>ModernPcTile</name>
    <message>
        <source>Checking…</source>
        <translation>Перевірка…</translation>
    </message>
    <message>
        <source>Check compatibility</source>
        <translation>Перевірити сумісність</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>Відкрити ПК  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>Сполучити ПК</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>Запустити ПК</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Параметри ПК</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Надіслати файл…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Файли хоста…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Ігрові ПК</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Довідка й підтримка</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Портал клієнта</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>Вебігри</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Передавання</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>В очікуванні: %1</translation>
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
        <translation>Не задано</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Роздільність</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Частота кадрів</translation>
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
        <translation>Бітрейт</translation>
    </message>
    <message>
        <source>SAVED PREFERENCES</source>
        <translation>ЗБЕРЕЖЕНІ ПАРАМЕТРИ</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>Налаштування трансляції</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>Збережені налаштування для наступної трансляції</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>Параметри трансляції</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>Змінити параметри  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis Client перевіряє мережеве з’єднання, щоб визначити, чи не заблоковано потрібні порти.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Це може тривати кілька секунд…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Не вдалося виконати перевірку мережі: жоден із серверів перевірки з’єднання Corvantis Client недоступний із цього ПК. Перевірте підключення до інтернету або повторіть спробу пізніше.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Схоже, ця мережа не блокує Corvantis Client. Якщо проблеми з підключенням не зникають, перевірте налаштування брандмауера на ПК.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Якщо ви намагаєтеся транслювати через інтернет, установіть Internet Hosting Tool на ігровий ПК і запустіть Internet Streaming Tester, що входить до його складу, щоб перевірити інтернет-з’єднання ігрового ПК.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Схоже, поточне мережеве з’єднання вашого ПК блокує Corvantis Client. Трансляція через інтернет може не працювати в цій мережі.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Заблоковано такі мережеві порти:</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>Хост не має закріпленого сертифіката. Виконайте сполучення перед його вимкненням.</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>Неочікувана відповідь Sunshine на запит вимкнення.</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>Sunshine недоступний; імовірно, хост уже вимкнено. Закриття через 3 секунди...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>Час очікування запиту на вимкнення вичерпано. Можливо, хост уже вимкнено. Закриття через 3 секунди...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>Помилка автентифікації в Sunshine. Перевірте облікові дані та дозволи хоста.</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Команду вимкнення прийнято.</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Не вдалося ініціювати вимкнення системи.</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>Ідентифікатор хоста змінився: він більше не пред’являє сертифікат, з яким його було сполучено. Виконайте сполучення знову з PIN-кодом або вилучіть його.</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>Для цього хоста немає закріпленого сертифіката. Спершу виконайте сполучення.</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>Сполучення скасовано</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Відсутній пристрій захоплення звуку. Перевстановлення GeForce Experience має усунути цю помилку.</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>Відповідь хоста перевищує %1 МіБ.</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>Хост відповів переспрямуванням (HTTP %1), яке не виконується.</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>Сполучення з %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>Увійти й підключитися</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Ім’я користувача</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>Сполучення за PIN-кодом (класичне)</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>Почати сполучення за PIN-кодом</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>Стан ПК: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>У мережі</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в мережі</translation>
    </message>
    <message>
        <source>Start Gaming PC</source>
        <translation>Запустити ігровий ПК</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>Вимкнути ПК</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Показати всі застосунки</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Надіслати файл…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Файли хоста…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>Налаштування дисплея…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Перевірити мережу</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Перейменувати ПК</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Вилучити ПК</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Подробиці</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Керування обліковими даними</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>Сполучення за ім’ям і паролем</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>Примусово вимкнути ПК…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>Видалити збережені облікові дані</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Ідентифікатор змінився</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>Повторити сполучення за PIN-кодом</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Конфлікт ідентифікаторів</translation>
    </message>
</context>
<context>
    <name>PcFileDropArea</name>
    <message>
        <source>Drop files or folders to upload</source>
        <translation>Перетягніть файли або теки для надсилання</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Ігрові ПК</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>Вибраний хост більше не доступний.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>Версія GeForce Experience на %1 не підтримується цією збіркою Corvantis Client. Оновіть Corvantis Client, щоб транслювати з %1.</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>Перевірка стану хоста</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в мережі</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>У мережі й готовий до трансляції</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>У мережі, потрібне сполучення</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>Ігровий ПК</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Не вдалося підключитися до вказаного ПК.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Інтернет-з’єднання цього ПК блокує Corvantis Client. Трансляція через інтернет може не працювати в цій мережі.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Натисніть кнопку «Довідка», щоб дізнатися про можливі рішення.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Пошук сумісних хостів у локальній мережі...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>Щоб підключитися до ігрового ПК, натисніть «+» угорі.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Введіть %1 на хост-ПК. Це вікно закриється після завершення сполучення.</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>Якщо на хост-ПК працює Corvantis, введіть PIN-код у вебінтерфейсі Corvantis.</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>Імітація помилки</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>Не вдалося відкрити застосунки %1. Повторіть спробу; якщо помилка не зникне, перезапустіть Corvantis Client.</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>За адресою %1 не відповів жоден ігровий ПК.</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>%1 більше не з’єднано з цим комп’ютером. Виконайте з’єднання знову, щоб відкрити його застосунки.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>З’єднання з %1 втрачено. Переконайтеся, що його ввімкнено й під’єднано до мережі, а потім відкрийте його знову.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Підключення до %1…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Відповідає як інший ПК з вашого списку</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>%1 — це адреса %2, який більше не пред’являє сертифікат, з яким його було сполучено. Якщо %2 перевстановили, виконайте сполучення знову з PIN-кодом на його картці. Якщо цю адресу тепер має інший ПК, вилучіть картку %2 і додайте адресу знову.</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Більше не пред’являє свій сертифікат</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>Помилка сполучення: неправильне ім’я користувача або пароль. Перевірте облікові дані й повторіть спробу.</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>Помилка сполучення (HTTP %1). Повторіть спробу.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience повернув помилку: %1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>Помилка сполучення. Повторіть спробу, коли хост буде готовий.</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>Цей хост Sunshine не підтримує автентифікацію за ім’ям користувача й паролем. Увімкніть &apos;AuthMethod = SQLITE&apos; у конфігурації Sunshine на хості або скористайтеся ручним сполученням.</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>Помилка сполучення: не вдалося зв’язатися з хостом. Перевірте мережеве з’єднання й повторіть спробу.</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>Помилка сполучення: Sunshine ще запускається. Зачекайте кілька секунд і повторіть спробу.</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation> (помилка %1)</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>PIN-код із ПК не збігся. Повторіть спробу.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Неможливо виконати сполучення, поки на хост-ПК працює попередній сеанс. Закрийте запущені ігри або перезавантажте хост-ПК, потім повторіть сполучення.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Помилка сполучення. Повторіть спробу.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Інша спроба сполучення вже триває.</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>Запущений застосунок змінився. Перегляньте список застосунків, перш ніж повторити спробу.</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Запущену гру було запущено не з цього ПК. Закрийте гру на хост-ПК вручну або скористайтеся пристроєм, з якого її було запущено.</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>Не вдалося закрити запущений застосунок. Повторіть спробу.</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>Діалог вибору файлів недоступний.</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>Помилка вибору файлів: батьківське вікно недоступне.</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>Помилка вибору файлів: не вдалося отримати відповідь порталу.</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>Помилка вибору файлів: %1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>Помилка вибору файлів: недійсна відповідь порталу.</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>Системний діалог вибору файлів не зміг виконати запит.</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>Системний діалог вибору файлів повернув забагато файлів.</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>Помилка вибору файлів: файл не вибрано.</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>Системний діалог вибору файлів повернув нелокальний файл. Виберіть локальний файл або змонтовану теку.</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>Системний діалог вибору файлів повернув недійсний локальний шлях.</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>Недійсний токен порталу для перетягнутих файлів.</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>Немає доступу до перетягнутих файлів: %1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>Недійсний список перетягнутих файлів.</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>Портал повернув нелокальний шлях до файлу.</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>Дочекайтеся завершення запиту на примусове вимкнення, перш ніж запускати ПК.</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>Запуск… залишилося 5 хв 30 с</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>Запуск… залишилося %1 хв %2 с</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>Запит на ввімкнення прийнято</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>Обліковий запис автосполучення</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>Ім’я користувача API</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>Пароль API</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>Облікові дані Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Ім’я користувача Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Пароль Corvantis</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>Повторити вхід у Corvantis</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>Не вдалося зберегти облікові дані. Вхід продовжиться, але після перезапуску клієнта їх доведеться ввести знову.</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>Віддалене ввімкнення (API)</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>Увімкнути віддалене ввімкнення</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>Відкривати застосунки після автосполучення</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>Під час запуску збереженого ігрового ПК показується сповіщення «Готово до підключення», щоб не переривати вебігри.</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>Записувати діагностику віддаленого ввімкнення (без особистих даних)</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>Параметри хоста (ID ВМ, режим, bare metal) налаштовуються автоматично вашим сервісом або додатковими інструментами.</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>Показувати денне використання за замовчуванням</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>Автоматично показувати залишок часу денного ліміту Corvantis під час кожного запуску трансляції.</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>Його можна будь-коли перемкнути комбінацією Ctrl+Alt+Shift+Y.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>Стиснене захоплення камери зупинено. Під час повтору буде використано захоплення з декодуванням.</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>Недійсне підтвердження камери від хоста.</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>Помилка передавання відео з камери. Перевірте налаштування камери на Linux Host і підключення.</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>Камера хоста використовується іншим сеансом.</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>Камера хоста недоступна. Перевірте v4l2loopback і дозволи, закрийте застосунки, що утримують камеру в старому форматі.</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>Перевищено пропускну здатність передавання з камери.</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>Помилка передавання відео з камери.</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>Помилка апаратної підготовки кадру камери.</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>Помилка апаратного передавання відео з камери.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Помилка апаратного кодування відео з камери.</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>Недійсний вивід апаратного кодування камери.</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>Недійсна конфігурація апаратного кодування камери.</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>Недійсні набори параметрів апаратного кодування камери.</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>Апаратний кодувальник не видав підтримуваного потоку камери Annex-B.</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>Вивід апаратного кодування камери переповнив обмежену чергу.</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>Передавання буфера обміну не завершено. Вставлення не надіслано; повторіть, коли хост буде готовий.</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>Хост відхилив передавання буфера обміну. Вставлення не надіслано.</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>Буфер обміну робочого столу хоста недоступний. Перевірте сеанс робочого столу й повторіть спробу.</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>Доступ до системного буфера обміну недоступний у цьому сеансі хоста. У налаштуваннях введення можна вибрати застаріле текстове введення.</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>Передавання буфера обміну скасовано.</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>Для передавання буфера обміну потрібне сполучене захищене підключення до хоста.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>Текст у буфері обміну недійсний або перевищує 1 МіБ.</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>Недійсне підтвердження буфера обміну від хоста. Вставлення не надіслано.</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>Помилка передавання буфера обміну. Вставлення не надіслано.</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>У локальному буфері обміну немає тексту. Для передавання файлів скористайтеся «Надіслати файл».</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>Для завантаження денних лімітів потрібні збережені облікові дані API Corvantis.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>Не вдалося оновити ліміти: обліковий запис Corvantis не повернув ідентифікатора ВМ.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>Не вдалося оновити ліміти: %1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>Не вдалося почати передавання буфера обміну. Вставлення не надіслано; повторіть спробу.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Так</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ні</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation>Вихід із %1...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>Файли хоста</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Угору</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>Зберегти в:</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>Наявна локальна тека призначення</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Вибрати…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>Виберіть теку для завантаження</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>Локальні конфлікти:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Зберегти обидва</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Пропустити наявні</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Замінити наявні</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>Показано лише область завантаження, задану на хості. Alt+L — змінити локальну теку призначення; Alt+D — завантажити вибраний елемент.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>Забагато невдалих спроб входу. Зачекайте 24 години, перш ніж повторити.</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>Неправильні облікові дані</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>Забагато запитів. Повторіть спробу пізніше.</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>Час очікування запиту вичерпано</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Помилка автентифікації</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>Помилка автентифікації (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>Віддалене ввімкнення</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>Введіть дані облікового запису, щоб увімкнути цей ігровий ПК</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Ім’я користувача або ідентифікатор</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Пароль або секретний токен</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Запам’ятати облікові дані</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Увімкнути</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>RenameHostDialog</name>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Введіть нову назву для цього ПК:</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>Виберіть принаймні один файл.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Choose local files or folders to upload to %1:</source>
        <translation>Виберіть локальні файли або теки для надсилання на %1:</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>Очистити вибрані файли</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/шлях/до/файлу (по одному в рядку)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Огляд…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>Виберіть файли для надсилання</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Тека…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>Виберіть теку для надсилання</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>Виберіть файли або теки чи перетягніть їх на сполучений ПК. Структура тек зберігається. Ctrl+Enter — надіслати.</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Вибрати файли</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Угору</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>Додати цю теку</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>Додати вибране</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>Вибрано 1 файл</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>Вибрано файлів: %1</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Використовується програмне декодування, оскільки ви примусово вибрали AV1 без підтримки GPU. Це може погіршити якість трансляції.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>ПЗ хоста або GPU не підтримує кодування AV1.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Використовується програмне декодування, оскільки ви примусово вибрали HEVC без підтримки GPU. Це може погіршити якість трансляції.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Хост-ПК не підтримує кодування HEVC.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Використовується програмне декодування, оскільки ви примусово вибрали H.264 без підтримки GPU. Це може погіршити якість трансляції.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Хост-ПК і клієнтський ПК не підтримують спільних відеокодеків. Це може погіршити якість трансляції.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>GPU клієнта не підтримує декодування H.264. Це може погіршити якість трансляції.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>HDR не підтримується з кодеком H.264.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>GPU цього ПК не підтримує декодування 10-бітного HEVC або AV1 для трансляції HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Хост-ПК не підтримує трансляцію HDR.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Використовується програмне декодування, оскільки ви примусово ввімкнули HDR без підтримки GPU. Це може погіршити якість трансляції.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>GPU цього ПК не підтримує декодування AV1 Main10 для трансляції HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>GPU цього ПК не підтримує декодування HEVC Main10 для трансляції HDR.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Хост-ПК і клієнтський ПК не підтримують спільних відеокодеків HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Хост-ПК не підтримує трансляцію YUV 4:4:4.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Хост-ПК не підтримує трансляцію YUV 4:4:4 для вибраного відеокодека.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Використовується програмне декодування, оскільки ви примусово ввімкнули YUV 4:4:4 без підтримки GPU. Це може погіршити якість трансляції.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>GPU цього ПК не підтримує декодування YUV 4:4:4 для вибраного відеокодека.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Вибране налаштування об’ємного звуку не підтримується поточним аудіопристроєм.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Не вдалося відкрити аудіопристрій. Звук у цьому сеансі буде недоступний.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>Версія GeForce Experience на %1 не підтримується цією збіркою Corvantis Client. Оновіть Corvantis Client, щоб транслювати з %1.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Увімкнений режим миші віддаленого робочого столу може спричиняти проблеми в іграх.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Примусове програмне декодування може погіршити якість трансляції.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>Для трансляції в 4K потрібен GeForce Experience 3.0 або новіший.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>Для підключеного геймпада немає призначення кнопок, тож ним не можна користуватися. Рішення див. на сторінці довідки.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>GPU хост-ПК не підтримує трансляцію відео з роздільністю понад 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Роздільність понад 4K не підтримується кодеком H.264.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Вибраний кодек несумісний із примусовим апаратним декодуванням. GPU цього ПК не підтримує декодування вибраного кодека.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Примусове апаратне декодування неможливе: GPU цього ПК не підтримує апаратного декодування.</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>Вибраний локальний монітор змінився або недоступний. Почніть знову на потрібному моніторі.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Відео від хоста не отримано.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Перевірте правила брандмауера та переспрямування для портів: %1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Мережеве з’єднання працює погано. Зменште бітрейт відео або скористайтеся швидшим з’єднанням.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Під час запуску трансляції на хост-ПК сталася помилка.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Переконайтеся, що на хост-ПК не відкрито вміст, захищений DRM. Також можна спробувати перезапустити хост-ПК.</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>Хост-ПК повідомив про критичну помилку кодування відео.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Спробуйте вимкнути режим HDR, змінити роздільність трансляції або роздільність екрана хост-ПК.</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>З’єднання розірвано</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Код помилки: %1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Повільне з’єднання з ПК
Зменште бітрейт</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Погане з’єднання з ПК</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>Локальний монітор змінився під час запуску. Почніть трансляцію знову на вибраному моніторі.</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>Очікування завершення завантаження ВМ (спроба %1)</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>ВМ працює, але служба трансляції (Corvantis Host) у ній не відповідає. Відкрийте консоль ВМ, переконайтеся, що Corvantis Host установлено й запущено в гостьовій системі, і повторіть спробу.</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>Хост повернув помилку: %1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Не вдалося ініціалізувати відеодекодер. Перевірте налаштування трансляції й повторіть спробу.</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>Помилка Vulkan, а сумісний HDR-рендерер недоступний. Перепідключіться з підтримуваним відеоформатом.</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>Вікно декодера відкрилося на іншому моніторі. Повторіть налаштування дисплея на вибраному моніторі.</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>Режим миші з геймпада активний
Довге натискання Start — вимкнути</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>Вибраний монітор або його власний режим змінився. Повторіть налаштування дисплея на потрібному моніторі.</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>Локальний монітор змінився до відкриття вікна трансляції. Почніть знову на вибраному моніторі.</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>Вибраний монітор змінився під час створення вікна трансляції. Повторіть на вибраному моніторі.</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>Не вдалося відкрити повноекранний режим на вибраному моніторі: %1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>Віконний менеджер розмістив трансляцію на іншому моніторі. Повторіть на вибраному моніторі; у Wayland використовуйте повноекранний режим або правило розміщення вікон композитора.</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>Мікрофон вимкнено</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>Не вдалося узгодити системний буфер обміну. Перепідключіться, перш ніж повторити спробу.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>Текст у буфері обміну недійсний або перевищує 1 МіБ. Для більшого вмісту скористайтеся «Надіслати файл».</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>Надсилання буфера обміну на хост…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>Передавання буфера обміну вже триває.</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>Камера УВІМК. — Ctrl+Alt+Shift+B: вимк.</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>Буфер обміну хоста готовий. Автоматичне вставлення скасовано після введення або зміни фокуса; скористайтеся дією «Вставити» в застосунку.</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>Буфер обміну хоста готовий.</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>Буфер обміну хоста готовий, але клавіші вставлення не вдалося надіслати. Скористайтеся дією «Вставити» в застосунку.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Corvantis Client cannot open its window: no X11 or Wayland session and no DRM display device was found. Start it in a desktop session, or use one of the command-line actions that need no window (see --help).</source>
        <translation>Corvantis Client не може відкрити вікно: не знайдено сеансу X11 чи Wayland і пристрою відображення DRM. Запустіть його в сеансі робочого столу або скористайтеся однією з дій командного рядка, які не потребують вікна (див. --help).</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Відновлення %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Запуск %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Не вдалося запустити %1: помилка %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Перевірте правила брандмауера та переспрямування для портів: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Інтернет-з’єднання цього ПК блокує Corvantis Client. Трансляція через інтернет може не працювати в цій мережі.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Порада:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Натисніть %1, щоб від’єднатися від сеансу</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>Екран клієнта змінився під час налаштування. Почніть трансляцію знову, щоб узгодити її з новим екраном.</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>Щоб зібрати діагностику пристроїв, почніть трансляцію з увімкненим передаванням джойстиків і керма.</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>Тека «Документи» недоступна.</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>Не вдалося створити звіт діагностики.</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>Не вдалося завершити звіт діагностики.</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>Діагностику збережено: %1</translation>
    </message>
</context>
<context>
    <name>SunshineCredentialsDialog</name>
    <message>
        <source>Sunshine Credentials – %1</source>
        <translation>Облікові дані Sunshine — %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>Облікові дані Sunshine</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>Введіть облікові дані вебінтерфейсу Sunshine для цього хоста</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Ім’я користувача</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Запам’ятати облікові дані</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>Зберегти й повторити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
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
        <translation>Передавання файлів</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>У черзі</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>Планування теки</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Підготовка</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Надсилання</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Отримання</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>Збереження / перевірка</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Скасування…</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Скасовано</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>Перервано — можна відновити</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>Завершення не підтверджено</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Очікує перевірки</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>залишилося близько %1 с</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>Передавань в очікуванні: %1. Якщо закрити цю панель, вони триватимуть.</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>Передавань, які можна відновити: %1. Перевірте повідомлення кожного передавання й за потреби відновіть доступ до файлу чи теки; діють обмеження зберігання на хості.</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>Передавання й результати зберігаються між перезапусками клієнта, доки ви їх не очистите.</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>Конфлікти під час надсилання:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Зберегти обидва</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Пропустити наявні</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Замінити наявні</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>Швидкість…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>Підтвердити перевірені передавання</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Відновити всі</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Призупинити всі</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>Скасувати очікувані</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Повторити невдалі</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Прибрати завершені</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Очистити історію…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Призначення: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Locate destination…</source>
        <translation>Вказати теку призначення…</translation>
    </message>
    <message>
        <source>Locate source…</source>
        <translation>Вказати джерело…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>Повторити надсилання (може створити ще одну копію)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>Передавань поки немає</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>Відкрийте «Файли» на сполученому ПК, щоб надіслати файли або переглянути файли хоста. Тут з’явиться історія передавань.</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>Щоб додати файли, скористайтеся «Надіслати файл…» на сполученому ПК.</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>Очистити історію передавань?</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>Буде вилучено всі неактивні записи, зокрема невдалі, скасовані, призупинені й перервані передавання. Вилучені призупинені передавання не відновляться. Поточні й заплановані передавання триватимуть, завершені файли збережуться. Дані відновлення, які не можна безпечно видалити, залишаться захищеними; збережені дані хоста буде видалено як зазвичай.</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>Швидкість передавання</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>Обмеження корисного навантаження в КіБ/с (0 — без обмеження). Зміни застосовуються до активних передавань.</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>Знижувати під час трансляції</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>Вкажіть початкову теку призначення</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>Вкажіть початкове джерело</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>Виберіть початкову теку призначення знову, якщо дозвіл порталу закінчився. Не видаляйте приховані файли відновлення в ній. Під час відновлення перевіряються власник каталогу й збережений вміст; інша тека не може прийняти незавершене завантаження.</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>Виберіть початковий файл знову, якщо дозвіл порталу закінчився, або введіть його новий локальний шлях. Перед надсиланням під час відновлення перевіряється його вміст.</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>Початкова тека призначення</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>Локальний шлях до джерела</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Огляд…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>Вкажіть теку для завантаження</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>Вкажіть вихідну теку</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>Вкажіть вихідний файл</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>Оновити кореневу теку джерела для всієї призупиненої теки</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>Доступне оновлення Corvantis Client: версія %1</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>Відкрити в браузері</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>Corvantis Client не зміг відкрити веб-браузер на цьому комп’ютері. Відкрийте цю адресу в браузері самостійно:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Копіювати адресу</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>ПОЗА ПІКОМ</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>ПІКОВИЙ ЧАС</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>Таймер використання недоступний.</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>План використання недоступний. Увійдіть через віддалене ввімкнення, щоб завантажити розклад на сьогодні.</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>Облік використання призупинено.</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>Сеанс завершується. Продовжте за кредити</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>Поза вікном розподілу (EST)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Далі: %1 о %2 (%3)</translation>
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
        <translation>Залишилося: %1 (%2 с)</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>Залишок часу недоступний</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>Загальний ліміт: %1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>Загальний ліміт: --</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>Отримання даних про денний ліміт...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>Повторне отримання ліміту через %1 с...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>Залишок кредитів: %1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>Увага: залишилося менше %1 кредитів.</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>Поточний час (EST): %1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>Не вдалося завантажити ліміти годин. Оновіть.</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>Оновлення облікових даних Corvantis…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>Служба Corvantis знову відхилила запит денного ліміту після входу.</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>У відповіді плану відсутній об’єкт JSON</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>У відповіді плану відсутні визначення вікон</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>Кінцева точка плану не повернула придатних вікон</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>Поза піком (за замовчуванням)</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>Піковий час (за замовчуванням)</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>Типовий план використання</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>У відповіді плану забагато вікон</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>Віртуальну машину зупинено</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>Вимкнення віртуальної машини</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>ВМ готова до підключення</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>Підготовка віртуальної машини</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>%1 зупинено. Якщо GPU AMD було прокинуто, зупинка ВМ не повертає його застосункам хоста. Вимкніть хост, переконайтеся, що живлення вимкнено, зачекайте шість хвилин, потім запустіть режим Gaming/Bare Metal, перш ніж використовувати GPU-застосунки хоста.</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>Запит негайного вимкнення живлення %1 та очікування підтвердження.</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>Запит коректного завершення роботи %1 та очікування вимкнення її ОС.</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>Прокидання GPU активне, служба Corvantis Host у гостьовій системі доступна. Коли захочете підключитися, виберіть робочий стіл або застосунок.</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>Перевірка призначення GPU й очікування Corvantis Host у ВМ. Під час підготовки GPU хост може ненадовго від’єднатися. Це може тривати до чотирьох хвилин.</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>Підготовка ВМ не запускає трансляцію. Коли вона буде готова, виберіть робочий стіл або застосунок.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Припинити очікування</translation>
    </message>
</context>
<context>
    <name>VmTransitionManager</name>
    <message>
        <source>The selected VM did not confirm shutdown within 240 seconds. Check its status before trying again.</source>
        <translation>Вибрана ВМ не підтвердила вимкнення протягом 240 секунд. Перевірте її стан, перш ніж повторити спробу.</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>ВМ не була готова протягом 240 секунд. Перевірте призначення GPU і службу Corvantis Host у ВМ. Можливо, ВМ ще запускається.</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>Хост пред’явив сертифікат, відмінний від сполученого.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Адреса хоста невідома. Оновіть хост і повторіть спробу.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>Хост не має закріпленого сертифіката. Виконайте сполучення, перш ніж змінювати його режим.</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>Помилка вимкнення хоста: %1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>Помилка автентифікації. Перевірте збережені облікові дані хоста.</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>Ідентифікатор ВМ недоступний. Оновіть список ВМ, перш ніж зупиняти її.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>Хост не має закріпленого сертифіката. Виконайте сполучення, перш ніж зупиняти ВМ.</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>Перевірка вибраної ВМ перед вимкненням...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>Вибрана ВМ зникла, була замінена або не пройшла перевірку. Запити на зупинку більше не надсилатимуться. Оновіть список ВМ.</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>Оновіть Corvantis Host для підтримки зупинки ВМ із перевіркою ідентифікатора.</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>Очікування вимкнення ОС вибраної ВМ...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>Не вдалося перевірити стан живлення вибраної ВМ. Оновіть її стан, перш ніж зупиняти.</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>Відповідь на вимкнення перервано — перевірка вибраної ВМ...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>Не вдалося зупинити ВМ: %1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>Неочікувана відповідь хоста під час зупинки ВМ</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>Хост не підтвердив ідентифікатор вибраної ВМ. Оновіть її стан, перш ніж повторити спробу.</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>ВМ зупинено. Якщо GPU AMD було прокинуто, для повернення до GPU-застосунків хоста потрібно вимкнути хост, дочекатися підтвердження вимкнення живлення, зачекати шість хвилин і потім запустити режим Gaming/Bare Metal.</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>Ідентифікатор хоста недоступний. Оновіть хост, перш ніж готувати ВМ.</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>Ідентифікатор ВМ і готовність GPU не перевірено. Оновіть список ВМ; якщо відомості про готовність і далі недоступні, оновіть Corvantis Host.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>Хост не має закріпленого сертифіката. Виконайте сполучення, перш ніж готувати ВМ.</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>Перевірка готовності GPU для ВМ...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>Хост повернув недійсну відповідь про готовність ВМ.</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>Ідентифікатор хоста змінився або звіт про готовність не підтримується. Оновіть хост і Corvantis Host.</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>Неможливо перевірити готовність GPU для цієї ВМ. Оновіть список ВМ і переконайтеся, що Corvantis Host підтримує перевірку готовності для кожної ВМ.</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>Очікування, поки хост оновить готовність GPU цієї ВМ...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>Вибрану ВМ замінено. Виберіть її знову в оновленому списку застосунків.</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>На цьому хості немає доступного фізичного GPU. Запустіть режим Gaming/Bare Metal за допомогою наявних елементів керування живленням, потім знову підготуйте ВМ.</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Готово до підключення — прокидання GPU активне</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>GPU не призначено цій ВМ. Перевірте, якій ВМ він належить, перш ніж готувати цю.</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>ВМ повідомила про помилку під час підготовки GPU.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>Підготовка прокидання GPU...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>GPU призначено — очікування проксі підключення гостьової системи...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>GPU призначено — очікування Corvantis Host у ВМ...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>Перевірка власника GPU, ROM, мікропрограми та сумісності допоміжних компонентів ВМ...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>Помилка автентифікації під час попередньої перевірки GPU. Перевірте збережені облікові дані хоста.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>Не вдалося виконати попередню перевірку запуску GPU. Перевірте зв’язок із хостом і встановіть відповідні компоненти підтримки ВМ Corvantis Host.</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>Хост повернув недійсну відповідь попередньої перевірки GPU.</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>Підготовку GPU заблоковано хостом.</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>Ідентифікатор ВМ/хоста змінився під час попередньої перевірки GPU. Оновіть список ВМ.</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>Попередню перевірку GPU пройдено. Щоб підключити GPU, цю запущену ВМ потрібно перезапустити.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>Підготовка прокидання GPU і запуск ВМ...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>Хост від’єднався під час підготовки — очікування готовності ВМ...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>Підготовку ВМ запитано — очікування призначення GPU і Corvantis Host...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>Відповідь хоста була завелика.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>Не вдалося виконати попередню перевірку запуску GPU: %1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>ПЕРЕВІРКА WEBGPU</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>WEBGPU НЕДОСТУПНИЙ</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>WEBGPU НЕ ПЕРЕВІРЕНО</translation>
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
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Join our community on Discord</source>
        <translation>Приєднуйтеся до нашої спільноти в Discord</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>Додати ігровий ПК</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Портал клієнта</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Перевірка з’єднання</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>Додати ПК</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>Довідка, обліковий запис та інструменти</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Довідка й підтримка</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Портал клієнта</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>Перевірка швидкості інтернету</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>Спільнота в Discord</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>Передавання файлів (в очікуванні: %1)</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>Передавання файлів</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Ви справді хочете вийти?</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis Client не виявив працездатного апаратного відеодекодера. У такій конфігурації якість трансляції може значно погіршитися.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Натисніть кнопку «Довідка», щоб дізнатися, як розв’язати цю проблему.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Апаратне прискорення не працює в XWayland. Під час роботи в XWayland якість трансляції може бути низькою. Спробуйте запустити з QT_QPA_PLATFORM=wayland або перейдіть на X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Натисніть кнопку «Довідка», щоб дізнатися більше.</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>Ця версія Corvantis Client не оптимізована для вашого ПК. Для найкращої продуктивності трансляції завантажте версію Corvantis Client «%1».</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>Corvantis Client виявив геймпади без призначення кнопок:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Натисніть кнопку «Довідка», щоб дізнатися, як призначити кнопки геймпадів.</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>Передавання файлів: в очікуванні %1 — перебіг</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>Передавання файлів очікують перевірки — відкрити</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>Передавання файлів: призупинено або перервано %1 — відновити</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>Передавання файлів завершено — переглянути результати</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>Цей ПК більше не готовий. Перевірте розділ «Ігрові ПК» і повторіть спробу.</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>Передавання файлів: не вдалося %1 — переглянути причину</translation>
    </message>
</context>
</TS>
