<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>Oyun Bilgisayarı Ekle</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>Bu bilgisayara bir ad verin (isteğe bağlı)</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>Her harika bilgisayar bir adı hak eder. Sizinkinin adı ne? (Tamamen isteğe bağlı)</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>Oyun bilgisayarı adı (isteğe bağlı)</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Ana bilgisayarınızın IP adresini girin:</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>Ana bilgisayar IP adresi</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>Ana Bilgisayar IP&apos;si Ekle</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Oyun bilgisayarınızı başlatmak ve eşleştirmek için oturum açın</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>Oturum sınırını değiştirmezseniz oyun bilgisayarınız 2 saat sonra otomatik olarak kapanır. Sınırı hesap sitenizden 12 saate kadar uzatabilirsiniz.</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>Hesap sitesini aç</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Kullanıcı adı veya tanımlayıcı</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Parola veya gizli belirteç</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>Corvantis Host için aynı kimlik bilgilerini kullan</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>Corvantis Host Kimlik Bilgileri</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>Corvantis Host Kullanıcı Adı</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>Corvantis Host Parolası</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>Kimlik bilgilerini bu cihaza kaydet</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Başlat ve Eşleştir</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>Bunun yerine ana bilgisayar IP&apos;si kullan</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>Otomatik Eşleştirmeye Dön</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Gelişmiş Ayarlar</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Video kod çözücü</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Otomatik (Önerilir)</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Yazılımsal kod çözmeyi zorla</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Donanımsal kod çözmeyi zorla</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Video codec&apos;i</translation>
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
        <translation>AV1 (Deneysel)</translation>
    </message>
    <message>
        <source>Enable HDR (Experimental)</source>
        <translation>HDR&apos;yi etkinleştir (Deneysel)</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Yayın HDR destekli olacak, ancak bazı oyunlar HDR modunu etkinleştirmek için ana bilgisayarınızda bir HDR monitör gerektirebilir.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>Bu bilgisayarda HDR yayını desteklenmiyor.</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>YUV 4:4:4&apos;ü etkinleştir (Deneysel)</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Masaüstü ve yoğun metin içeren oyunların yayını için iyidir, ancak hızlı tempolu oyunlar için önerilmez.</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>Bit hızı sınırını kaldır (Deneysel)</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>Sunshine ana bilgisayarlarıyla kullanılmak üzere son derece yüksek video bit hızlarının kilidini açar. Yalnızca kablolu Ethernet LAN bağlantısı üzerinden yayın yaparken kullanılmalıdır.</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Yerel ağdaki bilgisayarları otomatik bul (Önerilir)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Engellenen bağlantıları otomatik algıla (Önerilir)</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Yayın sırasında performans istatistiklerini göster</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Yayın sırasında gerçek zamanlı yayın performansı bilgilerini göster.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>Yayın sırasında istediğiniz zaman Ctrl+Alt+Shift+S veya Select+L1+R1+X ile açıp kapatabilirsiniz.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Performans katmanı Steam Link veya Raspberry Pi&apos;de desteklenmez.</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Unavailable</source>
        <translation>Kullanılamıyor</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Oyuna Devam Et</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Oyundan Çık</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>VM&apos;yi GPU bağlantısı için hazırla</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>VM&apos;ye Bağlan</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Oyunu Başlat</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Doğrudan Başlatma</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Ana bilgisayar seçildiğinde uygulama seçim ızgarasını atlayarak bu uygulamayı hemen başlat.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Oyunu Gizle</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Bu oyunu uygulama ızgarasından gizle. Gizli oyunlara erişmek için ana bilgisayara sağ tıklayıp %1 seçeneğini seçin.</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Tüm Uygulamaları Göster</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>VM&apos;yi Durdur</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>VM&apos;yi Zorla Durdur</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>Seçili VM artık kullanılamıyor veya kimliği değişti. VM listesini yenileyip yeniden seçin.</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>Bir VM işlemi zaten sürüyor.</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Bağlanmaya hazır — GPU passthrough etkin</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>VM durumu kullanılamıyor</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>GPU hazırlığı doğrulanmadı</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>GPU atandı — konuk bağlantısı bekleniyor</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>GPU hazırlığı gerekli</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>VM bağlanmaya hazır değil</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>GPU passthrough etkinken kullanılamaz</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>Çevrimiçi ve başlatmaya hazır</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>VM başlatılıyor</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>VM hatası</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>GPU hazırlığı doğrulanmadı — denetlemek için seçin</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>GPU atandı — Corvantis Host ve bağlantı vekil sunucusu bekleniyor</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>VM GPU passthrough olmadan çalışıyor — hazırlamak için seçin</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>VM durdurulmuş; seçtiğinizde VM başlatılır</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>GPU bir VM&apos;ye aitken kullanılamaz</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>VM işlemi bekleniyor</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>Uygulama çalışıyor · Devam etmeye hazır</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>Başlatmaya hazır</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>Devam etmeye hazır · GPU passthrough etkin</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>Bağlanmaya hazır · GPU passthrough etkin</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>GPU atandı · Konuk bekleniyor</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>VM durduruldu</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>Seçilen uygulama artık kullanılamıyor. Lütfen yeniden seçin.</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>Çalışan uygulama değişti. Yeniden denemeden önce uygulama listesini gözden geçirin.</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>Seçilen uygulama değişti veya artık başlatmaya hazır değil. Lütfen yeniden seçin.</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Bu bilgisayarda hiç uygulama yok gibi görünüyor veya bazı uygulamalar gizli</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>TÜM UYGULAMALAR / GİZLİLER DAHİL</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>UYGULAMALARINIZ VE SANAL MAKİNELERİNİZ</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>%1 öge gösteriliyor</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>%1 uygulamasından çıkmak istediğinizden emin misiniz? Kaydedilmemiş ilerleme kaybolacak.</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>Uygulama eylemi kullanılamıyor</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>Bu uygulama bir VM değil ve VM olarak başlatılamaz.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>VM kimliği kullanılamıyor. Durdurmadan önce VM listesini yenileyin.</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>Yeniden başlatma iletişim kutusu açılamadı. Lütfen Corvantis Client&apos;ı güncelleyin veya yeniden yükleyin.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Ana bilgisayar adresi bilinmiyor. Ana bilgisayarı yenileyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>VM&apos;yi Durdur</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>VM&apos;yi Zorla Durdur</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>GPU Passthrough&apos;u Hazırla</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>%1, passthrough GPU olmadan çalışıyor. Hazırlama işlemi VM&apos;yi yeniden başlatır ve ana bilgisayar yayınını kesintiye uğratabilir. Önce çalışmanızı kaydedin. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>%1 zorla durdurulsun mu? Bu işlem VM&apos;yi düzgün kapatmadan, fişini çeker gibi anında kapatır. Kaydedilmemiş çalışmalar kaybolur. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>%1 durdurulsun mu? Bu VM&apos;deki kaydedilmemiş çalışmalar kaybolabilir.</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>VM Hatası</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>Kayıtlı Kimlik Bilgisi Yok</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>Bu ana bilgisayar için kayıtlı Sunshine kimlik bilgisi yok. Kullanıcı adınızı ve parolanızı kaydetmek için Ayarlar&apos;daki Kimlik Bilgilerini Yönet seçeneğini kullanın, ardından yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>Ses Ayarları</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Ses yapılandırması</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1 surround ses</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1 surround ses</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Yayın sırasında ana bilgisayar hoparlörlerini sessize al</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Bu ayarın etkili olması için devam eden oyunları yeniden başlatmanız gerekir</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>Corvantis Client etkin pencere değilken yayın sesini kapat</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Alt+Tab ile yayından çıktığınızda veya başka bir pencereye tıkladığınızda Corvantis Client&apos;ın sesini kapatır.</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>Otomatik Eşleştirme</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Oyun bilgisayarınızı başlatmak ve eşleştirmek için oturum açın</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Kullanıcı adı veya tanımlayıcı</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Parola veya gizli belirteç</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Kimlik bilgilerini bir dahaki sefer için kaydet</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Başlat ve Eşleştir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>AutoPairFlow</name>
    <message>
        <source>Gaming PC</source>
        <translation>Oyun Bilgisayarı</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>Hata oluştu – mesaja bakın…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Lütfen hem kullanıcı adını hem parolayı girin.</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>Corvantis oturum açma işlemi yeniden deneniyor…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API Kimlik Doğrulaması (Çevrimiçi Kontrol Paneli)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Corvantis Eşleştirme Kimlik Bilgileri</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Kapatma Kimlik Doğrulaması</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>Kimlik bilgileri kaydedildi: %1</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>Eşleştirildi, ancak %1 kaydedilemedi. Kimlik bilgisi depolama ayarlarını denetleyin.</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>Corvantis ana bilgisayarı hâlâ başlatılırken eşleştirme zaman aşımına uğradı. Lütfen birkaç saniye bekleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>Oyun Bilgisayarı Çevrimiçi – Eşleştirme sürüyor…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>Eşleştirildi, ancak kimlik bilgileri kaydedilemedi. Yeniden denemek için Kimlik Bilgilerini Yönet&apos;i kullanın.</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>Corvantis Kimlik Bilgileri Gerekli – %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>Corvantis Kimlik Bilgileri Gerekli</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Corvantis Kullanıcı Adı</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Corvantis Parolası</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden Dene</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>BasicSettingsGroup</name>
    <message>
        <source>Basic Settings</source>
        <translation>Temel Ayarlar</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Çözünürlük ve FPS</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>Bunlar sabit, elle girilen yayın değerleridir. Algılanan ön ayarlar her monitörün piksel boyutunu gösterir; pencereyi izlemez. Yayını başlattığınız monitörde otomatik eşleme için bilgisayarın Ekran Kurulumu menüsünü kullanın.</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>Bilgisayarınız veya ağ bağlantınız için çok yüksek değerler gecikme, takılma veya hatalara yol açabilir. Kod çözücü desteği, yayın başladığında seçilen monitörde denetlenir.</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>Yerel: %1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>Yerel (çentik hariç): %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>Özel (%1 FPS)</translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation>Video bit hızı:</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>Video bit hızı: %1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Yavaş bağlantılarda bit hızını düşürün. Görüntü kalitesini artırmak için bit hızını yükseltin.</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>Varsayılanı kullan (%1 Mbps)</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Görüntü modu</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Tam ekran genellikle en iyi performansı sağlar, ancak kenarlıksız pencere macOS Spaces, Alt+Tab, ekran görüntüsü araçları, ekran katmanları gibi özelliklerle daha iyi çalışabilir.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Kenarlıksız pencere</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Pencereli</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Önerilir)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>V-Sync&apos;i kapatmak kare altı oluşturma gecikmesi sağlar, ancak görünür yırtılmaya neden olabilir</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Kare zamanlama</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Kare zamanlama, çok erken gelen kareleri geciktirerek mikro takılmaları azaltır</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>Özel çözünürlükler GeForce Experience tarafından resmî olarak desteklenmediğinden ana bilgisayar ekran çözünürlüğünüzü ayarlamaz. Oyundayken elle ayarlamanız gerekir.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>İstemciniz veya ana bilgisayarınız tarafından desteklenmeyen çözünürlükler yayın hatalarına neden olabilir.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Özel bir çözünürlük girin:</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Özel bir kare hızı girin:</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>Web Oyunları Oyna</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>Oyun Bilgisayarına Bağlan</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>Bu oyun bilgisayarını zorla kapat (onay gerekir).</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>Bu bildirimi kapat.</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>%1 dk %2 sn kaldı</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>Arka planda başlatılıyor</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>%1 başlatılmaya hazırlanıyor…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>Bu bilgisayar kaldırıldı. Yeniden başlatmak için bir bilgisayar seçin.</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>%1 bağlanmaya hazır. Oyununuzu istediğiniz zaman bitirin.</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>%1 artık çevrimiçi değil. Durumunu denetlemek için Oyun Bilgisayarları&apos;na dönün.</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>%1 çevrimiçi, ancak yayın sunucusu sürümü desteklenmiyor.</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>%1 başlatılıyor — beklerken bir web oyunu oynayın.</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>%1 bilgisayarını başlatmak için açma hesabınızı girin.</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>%1 yanıt veriyor. Yayın hizmeti denetleniyor…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>Başlatma izleme durdu. Bağlanmadan önce bilgisayarın durumunu denetleyin.</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>%1 için zorla kapatma hazırlanıyor…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>Yayın hizmeti henüz hazır değil. Bilgisayarı denetleyip yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>Kamera kapalı.</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>Seçilen kamera kullanılamıyor. Ayarlar&apos;dan bir kamera seçin.</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>Yerel kamera bulunamadı.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Kamera başlatılıyor…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>Bu kamera seçilen çözünürlüğü/kare hızını sunmuyor. Desteklenen bir mod seçin.</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>Kameraya erişilemedi. İzinleri ve başka bir uygulamanın kamerayı kullanıp kullanmadığını denetleyin.</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>Kamera bağlantısı kesildi veya erişim iptal edildi.</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>Kamera kullanılamıyor. Linux Host üzerinde kamera aktarımını etkinleştirip yeniden bağlanın.</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>Bu ana bilgisayar seçilen kamera modunu sunmuyor.</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 Kamera aktarım yöntemi değiştiriliyor…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>Kamera AÇIK - %1x%2, en fazla %3 FPS · %4 - Ctrl+Alt+Shift+B: kapat</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>Kamera yakalama veya yükleme ilerlemeyi durdurdu.</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>Kamera oturumu yapılandırılamadı.</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Varsayılan kamera</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>Kamera görüntüsü seçilen çözünürlüğü veya biçimi karşılamıyor.</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>Kamera karesi seçilen mod sınırını aşıyor.</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>Kamera kodlaması başarısız oldu.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Donanımsal kamera kodlaması başarısız oldu.</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>Beklenmeyen kamera kodlayıcı çıktısı.</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>Sıkıştırılmış kamera başlatılamadı.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>Kamera aktarımı (Linux Host)</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>Kayıtlı kamera (görmek için yenileyin)</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Varsayılan kamera</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>Kameraları yenile</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>Yayın sırasında kamerayı açmak veya kapatmak için Ctrl+Alt+Shift+B tuşlarına basın. Her oturum kamera kapalı başlar. Qt 6.4+ Multimedia ve yapılandırılmış bir Linux Host sanal kamerası gerekir. Varsa kameranın H.264/H.265 akışını, yoksa donanımsal H.264&apos;ü, son olarak uyumluluk için JPEG&apos;i kullanır. Kamera durumu seçilen yolu gösterir. Yüksek modlar, uygun kamera yetenekleri ve yeterli istemci, ana bilgisayar ve ağ kapasitesi gerektirir.</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>Kamera çözünürlüğü ve kare hızı</translation>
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
        <translation>Kullanılamıyor</translation>
    </message>
    <message>
        <source>The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.</source>
        <translation>Bu uygulamayı bare-metal modunda başlatmadan önce ana bilgisayar kapatılmalıdır. Kapattıktan sonra Bare Metal ana bilgisayarı yeniden başlatmadan önce 6 dakika bekleyin.</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Oyuna Devam Et</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Oyundan Çık</translation>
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
        <translation>Bağlanılamadı: %1</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>%1 bilgisayarı eşleştirilmemiş. Oyun listesini almadan önce eşleştirmek için lütfen Corvantis Client&apos;ı açın.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Bilgisayara bağlantı kuruluyor...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Eşleştiriliyor... Lütfen %2 üzerinde &apos;%1&apos; kodunu girin.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Eşleştirme başarıyla tamamlandı</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 zaten eşleştirilmiş</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>%2 adresindeki bilgisayar olan %1 ayrı bir bilgisayar olarak eşleştirildi: bu, olduğu gibi bırakılan %3 bilgisayarından farklı bir bilgisayardır. %3 artık yoksa onu Corvantis Client&apos;ta silin.</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Bilgisayara bağlantı kuruluyor...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Uygulamadan çıkılıyor...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>Uygulama bulunamadı: %1</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Bilgisayara bağlantı kuruluyor...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Uygulama listesi yükleniyor...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>%1 uygulamasından çıkmak istediğinizden emin misiniz? Kaydedilmemiş ilerleme kaybolacak.</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>%1 bilgisayarı eşleştirilmemiş. Yayından önce eşleştirmek için lütfen Corvantis Client&apos;ı açın.</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Uygulamadan çıkılamadı, neden: %1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>%1 kimliği değişti: artık eşleştirildiği sertifikayı sunmuyor. Yeniden yüklendiyse &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; ile yeniden eşleştirin ve bu PIN&apos;i ana bilgisayara girin; aksi takdirde Corvantis Client&apos;ta silin.</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>%1, %2 adresinde yanıt vermiyor: oradaki bilgisayar, listenizdeki başka bir bilgisayar olan %3. %1 artık yoksa onu Corvantis Client&apos;ta silin.</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>%1 artık bu istemcinin onun hakkında sakladıklarını adlandıramayan bir kimlikle yanıt veriyor, bu yüzden kaydı olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>%1 adresindeki bilgisayar, listenizdeki başka bir bilgisayar olan %2 kimliğiyle yanıt veriyor, bu yüzden eklenmedi ve %2 olduğu gibi bırakıldı. Her bilgisayarın kendine ait bir kimliği olması gerekir: %1 adresindeki bilgisayarda ana bilgisayar yazılımını kontrol edin, ardından yeniden eşleştirin.</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>%1 artık listenizdeki başka bir bilgisayar olan %2 kimliğiyle yanıt veriyor, bu yüzden her iki kayıt da olduğu gibi bırakıldı. Her bilgisayarın kendine ait bir kimliği olması gerekir: %1 üzerindeki ana bilgisayar yazılımını kontrol edin, ardından yeniden eşleştirin.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>%1 adresindeki bilgisayar %2 kimliğiyle yanıt veriyor ancak başka bir bilgisayar, bu yüzden hiçbir şey eşleştirilmedi ve %2 olduğu gibi bırakıldı. Her bilgisayarın kendine ait bir kimliği olması gerekir: %1 adresindeki bilgisayarda ana bilgisayar yazılımını kontrol edin, ardından yeniden eşleştirin.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrimdışı</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Eşleştirildi</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Eşleştirilmedi</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Ad: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Durum: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Etkin adres: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Yerel adres: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Uzak adres: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6 adresi: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Elle girilen adres: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC adresi: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Eşleştirme durumu: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>Çalışan oyun kimliği: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS bağlantı noktası: %1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>Sistem kapatma başlatılamıyor.</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>Geçersiz bilgisayar seçimi.</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>Bu bilgisayar şu anda çevrimdışı.</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>Bu bilgisayar için ana bilgisayar kapatma desteklenmiyor.</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>Bu bilgisayar için erişilebilir bir adres yok.</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>Ana bilgisayar sertifikası eksik. Önce bu bilgisayarla eşleştirin, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>Ana bilgisayarı kapatmak için bu bilgisayara ait kayıtlı Sunshine kimlik bilgileri gerekir. Kimlik Bilgilerini Yönet&apos;ten kaydedip yeniden deneyin.</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>Kapatma onaylanmadı: %1 yanıt vermedi. Zaten kapalı olabilir veya bu ağdan erişilemiyor olabilir.</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Kimlik değişti</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Kimlik çakışması</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Kaydediliyor…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
</context>
<context>
    <name>CustomValueDialog</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>%1 ile %2 arasında bir tam sayı girin.</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>&apos;%1&apos; kaldırılsın mı?</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>Bu bilgisayar %1 adresinde (%2).</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>Bu bilgisayar artık kullanılamıyor. İptal edip yeniden seçin.</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>Bu istemci cihazı ve bu bilgisayar için ekran kurulumunu seçin. Otomatik eşleme, yayını başlattığınız ekranı 60 Hz / 60 FPS ile kullanır. Her yayından önce yeniden denetlenir, oyun sırasında asla.</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>Bu, vekil sunucu üzerinden erişilen bir VM uygulamasıdır. Ekranını otomatik eşlemek için VM&apos;nin kendi ana bilgisayar kaydıyla eşleştirin ve oradaki Ekran Kurulumu&apos;nu kullanın. Fiziksel oyun bilgisayarının ekranı değiştirilmez. Bu bağlantı için konuk ekranını ve istemci çözünürlüğünü elle ayarlayın.</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>Geçerli monitör yerel piksel moduyla tanımlanamadı. Ekran bağlantısını denetleyip Otomatik&apos;i yeniden deneyin veya Elle&apos;yi seçin.</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>Elle kurulum, İstemci Ayarları&apos;ndaki çözünürlük ve FPS değerlerini korur. Ana bilgisayarda işletim sisteminin Ekran Ayarları&apos;nı açın, yayın ekranını seçin (Windows&apos;ta VDD) ve aynı çözünürlüğü ayarlayın. 60 Hz ve 60 FPS ile başlayın. Bu seçimi daha sonra bilgisayarın Ekran Kurulumu menüsünden değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>Elle yayın ayarlarınız kullanılıyor.</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>%1 × %2, 60 Hz uygulanmadan önce seçilen bilgisayar denetleniyor…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>Ana bilgisayar, ekranınızın %1 × %2 çözünürlüğünü 60 Hz&apos;de desteklemiyor. Aşağıdan desteklenen bir çözünürlük seçin (en yakın en-boy oranı önce) veya her iki tarafı Ekran Ayarları ve İstemci Ayarları&apos;ndan elle ayarlayın.</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>İstemci ve ana bilgisayar %1 × %2, 60 Hz / 60 FPS olarak eşlendi.</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>Ana bilgisayar isteği beklerken istemci monitörü değişti. Ana bilgisayar modu zaten değişmiş olabilir. Denetleyin veya yukarıda gösterilen monitör için Otomatik&apos;i yeniden deneyin.</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>İstemci monitörü değişti. Otomatik eşleme yukarıda gösterilen monitörü kullanacak; desteklenen modlarını denetlemek için yeniden deneyin.</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>Eşleştirilmiş, sertifikası doğrulanmış bir ana bilgisayar bağlantısı gerekir. Otomatik Eşleme&apos;yi kullanmadan önce bu bilgisayarla eşleştirin.</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>Ana bilgisayar ekran modu uygulanıyor ve doğrulanıyor…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>Seçilen ana bilgisayar ekranında desteklenen modlar denetleniyor…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>Ekran değişikliği onaylanmadı. Zaten uygulanmış olabilir. Yeniden denemeden önce ana bilgisayarın ekran ayarlarını denetleyin veya elle istemci ayarlarıyla devam edin.</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Bu ana bilgisayar doğrulanmış bir ekran modu listesi sağlamadı. Ekran Eşleme destekli bir ana bilgisayara güncelleyin veya elle kurulum yapın: ana bilgisayarın Ekran Ayarları&apos;nda yayın ekranını seçin, ardından İstemci Ayarları&apos;nda aynı çözünürlüğü ve 60 FPS&apos;yi ayarlayın.</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Bu ana bilgisayar uyumlu bir ekran modu listesi sağlamadı. Ana bilgisayarı Ekran Eşleme destekli bir sürüme güncelleyin veya elle kurulum yapın: ana bilgisayarın Ekran Ayarları&apos;nda yayın ekranını seçin, ardından İstemci Ayarları&apos;nda aynı çözünürlüğü ve 60 FPS&apos;yi ayarlayın.</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>Ekran yanıtı seçilen ana bilgisayarla eşleşmedi. Hiçbir yayın otomatik olarak başlamayacak.</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>Ana bilgisayar bu ekranı eşleyemedi. Elle kurulum yapın veya boştayken yeniden deneyin.</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>Otomatik ekran denetimi kullanılamıyor. Ana bilgisayar ekranını ve istemci çözünürlüğünü elle yapılandırın.</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>Ana bilgisayar eksik ekran kimliği bilgisi döndürdü. Elle kurulum yapın.</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>Ana bilgisayar istenen çözünürlüğü ve yenileme hızını onaylamadı. Ekran Ayarları&apos;nı elle denetleyin.</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>Ana bilgisayar geçersiz bir mod listesi döndürdü.</translation>
    </message>
    <message>
        <source>%1 × %2 at 60 Hz</source>
        <translation>%1 × %2, 60 Hz</translation>
    </message>
</context>
<context>
    <name>DisplayMatchDialog</name>
    <message>
        <source>Display Setup</source>
        <translation>Ekran Kurulumu</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>Monitör %1: %2 × %3 yerel piksel. Otomatik varsayılan: 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>Monitör %1: yerel piksel modu kullanılamıyor. Elle kurulum yapın veya ekran bağlantısını denetledikten sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>Bu ekran ve bilgisayar için hatırla</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>Ana bilgisayar ekranı kısa süreliğine kararabilir. Şimdi iptal etmek, ana bilgisayarın zaten kabul ettiği bir mod değişikliğini geri almaz.</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>Otomatik eşleme (önerilir)</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Elle kurulum</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>Seçilen desteklenen çözünürlüğü kullan</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>Bu bilgisayar için elle ayarları kullan</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>Otomatik eşlemeyi yeniden dene</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>FileTransferManager</name>
    <message>
        <source>Cannot clear local download state; restore its destination access first.</source>
        <translation>Yerel indirme durumu temizlenemiyor; önce hedefine erişimi geri yükleyin.</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>Kayıtlı aktarım geçmişi temizlenemiyor.</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>Aktarım kuyruğu sınırı</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>Temizlenecek etkin olmayan geçmiş yok. Çalışan ve kuyruktaki aktarımlar korunur.</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>Geçmiş temizleme isteği kaydedilemiyor. Temizlemeden önce istemci depolama erişimini geri yükleyin.</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>%1 etkin olmayan kayıt temizlendi. Çalışan ve kuyruktaki aktarımlar sürüyor; tamamlanan dosyalar korunur.</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>İnceleme: %1 yeni dosya, %2 &quot;ikisini de tut&quot; kopyası, %3 atlama, %4 değiştirme, %5 klasör.</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>Ana bilgisayar kimliği veya eşleştirmesi değişti. İstenen ana bilgisayarı yeniden seçin.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>İstemci kapatıldı. Korunan ana bilgisayar oturumları otomatik olarak sona erer.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>Aktarım kuyruğu sınırına ulaşıldı. Daha fazla eklemeden önce biten kayıtları temizleyin.</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>Seçilen ana bilgisayar kullanılamıyor veya artık eşleştirilmiş değil.</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>Dosya erişimi verilirken seçilen ana bilgisayar değişti. Yeniden seçin.</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>Dosya seçimi</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>Ana bilgisayar kullanılamıyor veya eşleştirilmemiş.</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>Yetkili ana bilgisayar klasörü okunuyor…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>Ana bilgisayar kimliği değişti; indirmeden önce yenileyin.</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>Var olan bir yerel hedef klasör seçin.</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>%1 öge. Desteklenmeyen %2 öge atlandı.</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>Bir sayfa öge gösteriliyor; devam etmek için İleri&apos;yi kullanın.</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>Klasör seçimi sırasında ana bilgisayar kimliği değişti.</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>Klasör eksik veya sınırları aşıyor; desteklenen dosyaları tek tek seçin.</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>Geçersiz veya taşınabilir olmayan ana bilgisayar klasör bildirimi.</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>Tam indirme planı kaydedilemiyor. Depolamayı geri yükleyip istemciyi yeniden başlatın.</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>Klasör indirmeleri kuyruğa alındı.</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>Korunan ana bilgisayar verilerinin iptali bekleniyor…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>Yerel olarak iptal edildi. Onaylanmamış ana bilgisayar oturumları otomatik olarak sona erer.</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>Yüklemeden önce duraklatıldı.</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>Bekleyen iptal yeniden deneniyor…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>Devam etmek için bekleniyor…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>Devam edilemiyor: ana bilgisayar kullanılamıyor veya eşleştirme değişti.</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>Ana bilgisayar kimliği değişti; ana bilgisayar dosyalarını yenileyin.</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>Yeniden denenemiyor: ana bilgisayar kullanılamıyor veya eşleştirme değişti. İstenen ana bilgisayarı yeniden seçin.</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>Kaynak konumu güncellendi. Devam etme özgün içeriği doğrulayacak.</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>Klasör erişimi güncellendi. Devam etme daha önce başlatılan dosyaları doğrular.</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>Hedef erişimi güncellendi. Devam etme, sürdürmeden önce özgün ara depolamayı, dizin sahipliğini ve içeriği doğrular.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>Aktarım kurtarma durumu kaydedilemiyor. Yerel depolamayı ve izinleri geri yükleyip istemciyi yeniden başlatın.</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>Aktarım geçmişi dizini oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>Aktarım geçmişi kilitlenemiyor; başka bir istemci kullanıyor olabilir.</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>Aktarım geçmişi kilidi açılamıyor.</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>Bekleyen geçmiş temizliği okunamıyor.</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>Geçersiz bekleyen geçmiş temizliği; kurtarma verilerini koruyun.</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>Geçersiz temizlenmiş aktarım kimliği.</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>Klasör planı kurtarılamıyor.</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>Geçersiz kayıtlı klasör planı.</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>Geçersiz klasör planı kimliği.</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>Klasör planı geri yüklenemiyor.</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>Kurtarılan klasör planı kesinleştirilemiyor.</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>Kayıtlı aktarım kuyruğu sınırını aşıyor.</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>İptal kesintiye uğradı. Devam etme yüklemeyi değil, iptali yeniden dener.</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>Önceki yüklemenin tamamlanıp tamamlanmadığı bilinmiyor. Yeniden denemeden önce hedefi denetleyin.</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>Aktarım geri yüklendi. Ana bilgisayar ve kaynak erişimini denetlemek için devam edin.</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>Klasör desteklenmeyen veya ayrılmış dosya adları içeriyor.</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>Bağlantı veya özel dosya içeren klasörler desteklenmiyor.</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>Klasör 4096 öge, 32 düzey veya yol uzunluğu sınırını aşıyor.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>Aktarım kuyruğu sınırına ulaşıldı.</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>Tam klasör planı kaydedilemiyor. Hiçbir klasör verisi gönderilmedi.</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>Klasör planının kaydı tamamlanamıyor.</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>Bu klasör tek seferde aktarılamayacak kadar büyük: %1 ögesi, istemcinin bir klasör için kaydedebileceği %2 MiB&apos;den fazla yer tutuyor. Alt klasörlerini tek tek aktarın.</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>Bir aktarım kaydedilemeyecek kadar büyük ve yeniden başlatmadan sonra geri yüklenmeyecek.</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>Bazı kayıtlı aktarımlar okunamadı ve gösterilmiyor.</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>Doğrulanmış yerel tamamlanma kurtarıldı.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>İndirme iptal edildi.</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>Yerel klasör oluşturuldu.</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>Var olan yerel dosya atlandı.</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>Değişmez bir ana bilgisayar indirme anlık görüntüsü hazırlanıyor…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>İndirildi ve sağlama toplamı doğrulandı.</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>İndirme anlık görüntüsünün süresi doldu veya serbest bırakıldı. Ana bilgisayar dosyalarını yenileyip yeni bir indirme seçin.</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>İndirme anlık görüntüsü kimliği değişti.</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>Geçersiz indirme parçası.</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>Doğrulanmış anlık görüntü alınıyor…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>İndirme zaten tamamlandı ve doğrulandı.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>İstemci kapatıldı. Korunan ana bilgisayar oturumları otomatik olarak sona erer.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Yükleniyor…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>Eski bir ana bilgisayara yükleniyor; depolama doğrulaması kullanılamıyor.</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>Ana bilgisayar dosyayı kaydediyor ve doğruluyor…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>Aktarım ağda ilerleme olmadan zaman aşımına uğradı.</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>Ana bilgisayar sertifikası değişti. Ana bilgisayarı denetleyip yeniden eşleştirin.</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>Ana bilgisayar yanıtı çok büyük.</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>Duraklatıldı. Devam etme, ana bilgisayarın aldığı konumu denetler.</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>Yerel olarak iptal edildi; ana bilgisayardaki iptal doğrulanamadı.</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>Yerel olarak durduruldu; ana bilgisayardaki iptal doğrulanamadı. Korunan verilerin süresi dolacak.</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>İptal edildi. Ana bilgisayar bu dosyayı zaten kaydetmiş olabilir; yeniden denemeden önce denetleyin.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>İptal edildi.</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>Sabitlenmiş ana bilgisayar bağlantısı kurulamadı. Bağlantıyı ve eşleştirmeyi denetleyin.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>Aktarım kurtarma durumu kaydedilemiyor. Devam etmeden önce yerel depolamayı geri yükleyip istemciyi yeniden başlatın.</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>Yerel olarak iptal edildi. Onaylanmamış ana bilgisayar verilerinin süresi dolacak.</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>Dosya, protokolün bayt sayacı aralığını aşıyor.</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>Korunan ana bilgisayar aktarımı denetleniyor…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>Seçilen klasör okunamıyor.</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>Seçilen normal dosya okunamıyor.</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>Ana bilgisayar yükleme ayarları denetleniyor…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>Klasör yüklemeleri güncellenmiş bir ana bilgisayar gerektirir.</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>Ana bilgisayar artık bu aktarım oturumunu desteklemiyor. Yeniden başlatmadan önce hedefi denetleyin.</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>Ana bilgisayarın yapılandırdığı klasör (eski ana bilgisayar)</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>Dosya sağlama toplamı hazırlanıyor…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>Ana bilgisayar isteği reddetti (%1): %2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>Yükleme başarısız (HTTP %1): %2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>Ana bilgisayar geçerli yükleme ayarları döndürmedi. Eşleştirmeyi denetleyip ana bilgisayarı güncelleyin.</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>Dosya aktarımı ana bilgisayarda devre dışı. Web arayüzünden etkinleştirip yeniden başlatın.</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>Dosya, ana bilgisayarın yükleme boyutu sınırını (%1 MiB) aşıyor.</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>Yükleme incelemesi ve çakışma denetimleri güncellenmiş bir ana bilgisayar gerektirir.</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>Geçersiz ana bilgisayar parça boyutu.</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>Kaynak dosya okunamadı.</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>Yükleme hazırlanırken kaynak dosya büyüdü.</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>Yükleme hazırlanırken kaynak dosya değişti. Kaydettikten sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>Kaynak içeriği değişti. Devam etmek için özgün dosyayı geri yükleyin veya bu aktarımı iptal edip yeniden seçin.</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>İnceleme: %1. Onayınız bekleniyor.</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>Yükleme incelenemiyor: %1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>Aktarım oturumunun süresi doldu veya ana bilgisayar yeniden başlatıldı. Yeni bir yükleme olarak yeniden denemeden önce hedefi denetleyin.</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>Geçersiz aktarım oturumu yanıtı. Ana bilgisayar durumunu denetlemek için devam edin.</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>Ana bilgisayarın klasör meta verileri seçilen ögeyle eşleşmedi.</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>Ana bilgisayarın aktarım meta verileri kaynakla eşleşmedi. Başka veri gönderilmedi.</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>İptal edildi; ana bilgisayar tamamlanmamış yüklemeyi kaldırdı.</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>Var olan dosya atlandı; değiştirme yapılmadı.</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>Ana bilgisayar kaydedilen dosya adını döndürmedi.</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>Klasör oluşturuldu ve ana bilgisayara kaydedildi.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>Yüklendi ve sağlama toplamı doğrulandı. Ana bilgisayarın tamamlanma makbuzu onaylandı.</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>Ana bilgisayar aktarımı durumu: %1. Yeniden deneme yeni bir yükleme başlatır.</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>Beklenmeyen ana bilgisayar oturum durumu. Durumu denetlemek için devam edin.</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>Geçersiz ana bilgisayar aktarım konumu.</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>Ana bilgisayar parçanın tamamını onaylamadı. Durumu denetlemek için devam edin.</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>Devam etmeden önce özgün kaynak dosyayı geri yükleyin.</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>Devam etmeden önce özgün kaynak doğrulanıyor…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>Yerel olarak durduruldu; ana bilgisayardaki iptal onaylanmadı. Korunan oturumunun süresi dolacak.</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>Aktarım kesildi: %1. Devam etme önce ana bilgisayar durumunu denetleyecek.</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>Kaynak değişti veya artık okunamıyor. Devam etmeden önce özgün dosyayı geri yükleyin.</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>Kaynak dosya okunamıyor. Devam etmeden önce erişimi geri yükleyin.</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>Ana bilgisayar yüklemeyi reddetti.</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>Ana bilgisayar yüklemenin tamamlandığını onaylamadı. Yeniden denemeden önce hedefini denetleyin.</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>Ana bilgisayarın sağlama toplamı eşleşmedi. Yeniden denemeden önce hedefi ve kaynağı denetleyin.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>Yüklendi ve sağlama toplamı doğrulandı.</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>Yüklendi. Eski ana bilgisayar kaydedilen içeriği doğrulamıyor; doğrulama için ana bilgisayarı güncelleyin.</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation> Ana bilgisayar dosyayı zaten kaydetmiş olabilir; yeniden denemeden önce denetleyin.</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>ana bilgisayarın yanıtı geçerli değildi</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>Bu ana bilgisayar dosya aktarımı sunmuyor. Web arayüzünde dosya aktarımı etkin bir Corvantis Host gerekir.</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>ana bilgisayar bir neden belirtmedi</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>Web Oyunları</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>Bilgisayarınız başlarken veya GPU kurtarmasını tamamlarken burada basit oyunlar oynayın.</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>Web oyunları kullanılamıyor</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>Sıradaki oyununuz aranıyor</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>Oyun kitaplığı yükleniyor…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>WEB OYUNU</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>Oyna</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>Bu cihazda çalışır</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>Web oluşturucu durdu. Yeniden denemek için oyunu tekrar açın.</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>Beklerken bir oyun oynayın</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>Bu oyunun adresi geçersiz ya da eksik.</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>Web motoru yüklü değil. Yükleme yöntemini seçin:</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>Corvantis Client&apos;ın bu sürümü oyun desteği içermiyor.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>Paket yöneticisiyle yükle</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>Yükleniyor... (parola istenebilir)</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>İndiriliyor...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>Çalışma ortamını indir (otomatik)</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>Oyun desteği çalışma ortamı indiriliyor...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden Dene</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>%1 oyun mevcut</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ Oyunu Kapat</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>Bu oyun yüklenemedi.</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>Oyun yükleniyor…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>Bu oyun yüklenemedi</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>Oyunlara Dön</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>Oyun Kolu Eşlemesi</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>Oyun Kolu Ayarları</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Oyun kolundaki A/B ve X/Y düğmelerini değiştir</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Oyun kollarını Nintendo tarzı düğme düzenine geçirir</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>1 numaralı oyun kolunu her zaman bağlı tut</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Bu bilgisayara gerçekte hiç oyun kolu bağlı olmasa bile tek bir oyun kolunun ana bilgisayara her zaman bağlı kalmasını sağlar.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Bu seçeneği yalnızca başlatmadan sonra bağlanan oyun kollarını desteklemeyen bir oyunu yayınlarken etkinleştirin.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>&apos;Start&apos; düğmesini basılı tutarak oyun koluyla fare denetimini etkinleştir</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>Corvantis Client arka plandayken oyun kolu girişini işle</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Corvantis Client&apos;ın odaktaki pencere olmasa bile oyun kolu girişlerini yakalamasına izin verir</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>Joystick ve direksiyonları aktar (önizleme)</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>Standart joystick/direksiyon güç geri bildirimi</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>Ayrı kaydırıcı pedalları frene ve gaza eşle</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>DirectInput Slider 0/1 pedal eksenleri için: Slider 0&apos;ı Linux ABS_BRAKE&apos;e, Slider 1&apos;i Linux ABS_GAS&apos;a eşler. Ayrı PXN pedalları kaydırıcı olarak göründüğünde etkinleştirin. Bu ayarı değiştirdikten sonra yeni bir yayın başlatın.</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>Uyumlu Linux Host gerekir. Sonraki yayından itibaren geçerlidir. Eksenleri ve düğmeleri oyunda atayın. Donanım uyumluluğu hâlâ test ediliyor. Aşağıdaki tanılamalar son yayın örneğini saklar.</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>Joystick ve direksiyon tanılamaları</translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation>Cihaz tanılamalarını dışa aktar</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>Web Games</source>
        <translation>Web Oyunları</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>Hızlı bir oyun seçin — bilgisayarınız arka planda başlamaya devam ediyor.</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>Yoğun GPU gerektiren vitrin</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>Bu WebGL/WebGPU vitrini bu bilgisayarın GPU&apos;sunda çalışır. Üst düzey bir GPU gerektirebilir ve yerel cihazınızda kötü çalışabilir — ya da hiç çalışmayabilir.</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>En iyi deneyim için Corvantis Client&apos;ı oyun bilgisayarınıza kurun, web oyununu orada başlatın ve oyun bilgisayarını bu cihaza yayınlayın.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>Bu cihazda devam et</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>Bu oyun bilgisayarı zorla kapatılsın mı?</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>Bilgisayarı Zorla Kapat</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>Bu kayıt, sağlayıcı güç denetimine sahip doğrudan bir Bare Metal bilgisayar değil. Hiçbir komut gönderilmedi.</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>Seçilen bilgisayar kaldırıldı veya güç denetimi ayrıntıları değişti. Hiçbir komut gönderilmedi.</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>Bilgisayar: %1
Adres: %2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>Zorla kapatma, çalışan VM&apos;ler dahil tüm Bare Metal oyun bilgisayarının gücünü anında keser. Kaydedilmemiş çalışmalar kaybolur ve dosya sistemi veya işletim sistemi bozulabilir.</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>Mümkün olduğunda normal Bilgisayarı Kapat seçeneğini kullanın. Başlatma, işletim sistemi yüklenmeden önce takılırsa zorla kapatma gerekebilir.</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>Onaylanmış zorla kapatmayı göndermek için bu bilgisayarın kontrol paneli hesabını girin. Bunlar, oyun bilgisayarını başlatırken kullanılan kimlik bilgileriyle aynıdır.</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>Zorla kapatma gönderiliyor… Sağlayıcının onayı bekleniyor.</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>Kimlik doğrulanıyor ve seçilen Bare Metal bilgisayar denetleniyor…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>Kontrol paneli kullanıcı adı</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>Kontrol paneli parolası</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>Zorla Kapat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>Başlatmaya Devam Et</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>HardShutdownManager</name>
    <message>
        <source>Invalid PC or secure power-control address. No command was sent.</source>
        <translation>Geçersiz bilgisayar veya güvenli güç denetimi adresi. Hiçbir komut gönderilmedi.</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>Zorla kapatma iptal edildi. Hiçbir komut gönderilmedi. Bilgisayar hâlâ başlatılıyor olabilir.</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>Güç denetimi yanıtı çok büyüktü. Bilgisayarın güç durumunu kontrol panelinden denetleyin.</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>ağ veya TLS hatası</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>Zorla kapatma onaylanmadı (%1). Bilgisayar yine de kapanabilir. Yeniden denemeden önce kontrol panelini denetleyin.</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>Güç denetimi oturum açma başarısız (%1). Kontrol paneli kimlik bilgilerinizi denetleyin. Hiçbir komut gönderilmedi.</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>Güç denetimi oturum açma kabul edilmedi. Hiçbir komut gönderilmedi.</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>Bu hesap, seçilen adres ve sistem kimliğiyle eşleşen tam olarak bir Bare Metal bilgisayar belirtmedi. Hiçbir komut gönderilmedi. Bilgisayarın genel adresini ve kontrol paneli hesabını denetleyin.</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>Zorla kapatma isteği kabul edildi. Bu, bilgisayarın kapandığını doğrulamaz. Yeniden başlatmadan önce kontrol panelini denetleyin.</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>Sağlayıcı zorla kapatmayı onaylamadı. Yeniden denemeden önce bilgisayarın güç durumunu kontrol panelinden denetleyin.</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>Onay alınmadı. Bilgisayar yine de kapanabilir. Yeniden denemeden önce kontrol panelini denetleyin.</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>Güç denetimi kimlik doğrulaması zaman aşımına uğradı. Zorla kapatma komutu gönderilmedi.</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>Web Oyunları</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation> çevrimiçi — bağlanmak için bilgisayara tıklayın</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>Ana Bilgisayar Ayarları</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Oyun ayarlarını yayın için iyileştir</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Yayın bitince ana bilgisayardaki uygulamadan çık</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Yayını bitirdiğinizde yayınladığınız uygulama veya oyun kapanır. Kaydedilmemiş ilerlemeyi kaybedersiniz!</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>Bilgisayarı Kapat</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>%1 kapatılsın mı? Bu, o bilgisayardaki etkin yayınları sonlandırır.</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>Bu bilgisayar kapatılsın mı? Bu, etkin yayınları sonlandırır.</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>Kapatma isteği gönderiliyor: %1…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>Kapatma isteği gönderiliyor…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>Kapatılıyor</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>Kapatma İstendi</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Kapatma komutu kabul edildi.</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>Kapatma Onaylanmadı</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>Kapatma Başarısız</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Sistem kapatma başlatılamadı.</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>Kapatılabilecek yakın zamanda etkin bir ana bilgisayar yok</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>Etkin oturum için ana bilgisayar kapatma desteklenmiyor</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>Ana bilgisayarı kapatmak için bu bilgisayara ait kayıtlı Sunshine kimlik bilgileri gerekir. Ana bilgisayar ayarlarında kaydedip yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>Sunshine kimlik bilgileri kaydedilemedi. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>Kapatma komutu kabul edildi. 3 saniye içinde kapanıyor...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>Sistem kapatma başlatılamadı. Ana bilgisayar izinlerini denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>Ana Bilgisayarı Kapat</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>Çalışır Bırak</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Corvantis&apos;ten Çık</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>%1 (%2) ana bilgisayarına bağlısınız. Corvantis&apos;ten çıkmadan önce ana bilgisayarı kapatmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>%1 ana bilgisayarına bağlısınız. Corvantis&apos;ten çıkmadan önce ana bilgisayarı kapatmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Bir %1 ana bilgisayarına bağlısınız. Corvantis&apos;ten çıkmadan önce ana bilgisayarı kapatmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Corvantis&apos;ten çıkmadan önce ana bilgisayarı kapatmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Lütfen hem kullanıcı adını hem parolayı girin.</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>Ana bilgisayarı çalışır bırakmak, kapatılana kadar oturum sürenizi ve faturalandırmayı etkin tutar.</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>Kapatma isteği gönderiliyor...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>Kimlik Bilgilerini Güncelle</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>Sunshine kimlik bilgileri bu kapatma için kullanıldı ancak bir dahaki sefer için kaydedilemedi.</translation>
    </message>
</context>
<context>
    <name>InputSettingsGroup</name>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Giriş Ayarları</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>Ctrl+Alt+Shift+V için ana bilgisayarın yerel panosunu kullan</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>Masaüstü uygulamaları için önerilir. Eski ana bilgisayarlar eski metin girişini kullanır. Yeni bir ana bilgisayarda açıkça eski metin girişini kullanmak için bu seçeneği kapatın.</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>Ana bilgisayarda yapıştırma eylemi</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Ctrl+Shift+V (uçbirimler)</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Fareyi oyunlar yerine uzak masaüstü için iyileştir</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>İstemcinin fare imlecini yakalamadan kesintisiz fare denetimi sağlar. Uzak masaüstü kullanımı için idealdir, ancak çoğu oyunda çalışmaz.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Yayın sırasında Ctrl+Alt+Shift+M ile açıp kapatabilirsiniz.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>NOT: GeForce Experience&apos;taki bir hata nedeniyle ana bilgisayarınızda birden fazla monitör varsa bu seçenek düzgün çalışmayabilir.</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Sistem klavye kısayollarını yakala</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Yayın sırasında normalde istemci işletim sistemi tarafından işlenecek Alt+Tab gibi sistem genelindeki klavye kısayollarının yakalanmasını sağlar.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>NOT: Windows&apos;taki Ctrl+Alt+Del gibi bazı klavye kısayolları, Corvantis Client dahil hiçbir uygulama tarafından yakalanamaz.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>tam ekranda</translation>
    </message>
    <message>
        <source>always</source>
        <translation>her zaman</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Dokunmatik ekranı sanal dokunmatik yüzey olarak kullan</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>İşaretlendiğinde dokunmatik ekran bir dokunmatik yüzey gibi davranır. İşaretlenmediğinde dokunmatik ekran fare işaretçisini doğrudan denetler.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Sol ve sağ fare düğmelerini değiştir</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Fare kaydırma yönünü ters çevir</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Pencereli</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>Arayüz Ayarları</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>Arayüz teması</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasik</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Modern</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>Seçilen temayı uygulamak için Corvantis Client&apos;ı yeniden başlatın.</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>Klasik, özgün arayüzdür. Modern, lacivert ve nane yeşili panoyu kullanır. Tema değişiklikleri yeniden başlatmadan sonra uygulanır.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation>Arayüz görüntü modu</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Ekranı kapla</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Bağlantı kalitesi uyarılarını göster</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>Bilgisayara tıklandığında kimlik bilgisiyle eşleştirme seçeneğini göster</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>Etkinleştirildiğinde, eşleştirilmemiş bir bilgisayara tıklamak PIN veya kullanıcı adı/parola seçebileceğiniz bir seçenekler penceresi açar.</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Yapılandırma uyarılarını göster</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Discord Rich Presence entegrasyonu</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Discord durumunuzu yayınladığınız oyunun adını gösterecek şekilde günceller.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Yayın sırasında ekranı uyanık tut</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Yayın sırasında ekran koruyucunun başlamasını veya ekranın uykuya geçmesini önler.</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>Yerel Şifreleme Parolası Belirle</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>API kimlik bilgilerini bu cihazda güvenle saklamak için yerel bir şifreleme parolası oluşturun. Bu, hesap parolanız değildir.</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>Şifreleme parolasını girin</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>Şifreleme parolasını onaylayın</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>Bu cihazda hatırla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>LocalFileBrowserModel</name>
    <message>
        <source>Directory does not exist: %1</source>
        <translation>Dizin mevcut değil: %1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>Oturum açılıyor ve bağlanılıyor…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>Kimlik Bilgilerini Yönet – %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Kimlik Bilgilerini Yönet</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Ayarlanmadı</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Kilitli</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>Kullanıcı adı ve parola gereklidir.</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>Ana bilgisayar tanımlayıcısı eksik.</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>Kimlik bilgilerini kaydetmek için şifreleme parolası gerekli.</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>Kimlik bilgileri kaydedilemedi.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>Kimlik bilgileri temizlenemedi.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Temizlendi</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API Kimlik Doğrulaması (Çevrimiçi Kontrol Paneli)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Corvantis Eşleştirme Kimlik Bilgileri</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Kapatma Kimlik Doğrulaması</translation>
    </message>
</context>
<context>
    <name>MicrophoneSettingsGroup</name>
    <message>
        <source>System default</source>
        <translation>Sistem varsayılanı</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (eksik)</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>Mikrofon (Sonobus)</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>Mikrofonu etkinleştir (Sonobus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>Tüm ana bilgisayarlara uygulanır.</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>Mikrofon Testini Durdur</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>Mikrofonu Test Et</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>Mikrofon testi başlatılamadı.</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>Gelişmiş Mikrofon Ayarları</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>Sonobus başlatıldı.</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>Sonobus bulunamadı. Kurun veya Corvantis Client&apos;ın yanına yerleştirin.</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>Bilgisayar başlatılıyor — %1 dk %2 sn kaldı</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>Sanal makineniz hazırlanıyor</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>Masaüstü geri yükleniyor</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>Sanal makinenizin ekran kartına özel erişimi olması gerekiyor. </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>Ekran kartı masaüstüne geri veriliyor. </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>Bilgisayar yeniden başlatılacak — bu yaklaşık %1 dakika sürer.</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>%1 yeniden başlatmaya hazırlanıyor...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>Yeniden başlatma kabul edildi — uygulamanız otomatik olarak açılacak</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>Yeniden başlatmaya hazırlanıyor...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>Bilgisayar başlıyor — uygulamanız otomatik olarak açılacak</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>Yeniden başlatma tamamlandı — bilgisayar şimdi başlıyor</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>Grafik modu değiştiriliyor — %1 dk %2 sn kaldı</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>Bilgisayar şimdi başlıyor. Yeniden çevrimiçi olduğunda uygulamanız otomatik olarak açılacak.</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>Bilgisayar kapalı ve soğuyor. Lütfen bu pencereyi açık tutun — oyununuz otomatik olarak açılacak.</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>Yeniden başlatma iptal edilsin mi?</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>Bilgisayar zaten kapalı. Şimdi iptal ederseniz bilgisayarı elle yeniden başlatmanız gerekecek. Emin misiniz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Cancel Restart</source>
        <translation>Yeniden Başlatmayı İptal Et</translation>
    </message>
</context>
<context>
    <name>ModernActivityBar</name>
    <message>
        <source>No active transfers</source>
        <translation>Etkin aktarım yok</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 bekliyor</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>İnceleme bekliyor</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>%1 duraklatıldı veya kesildi</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Son etkinlik</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Aktarımlar</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>İlerlemeyi göster  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>Aktarımları göster  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 başarısız</translation>
    </message>
</context>
<context>
    <name>ModernAppCard</name>
    <message>
        <source>VIRTUAL MACHINE</source>
        <translation>SANAL MAKİNE</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>MASAÜSTÜ</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>UYGULAMA</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Kullanılamıyor</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>VM&apos;yi Hazırla</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Devam Et</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>Uygulamayı aç</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · Gizli</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>%1 için diğer eylemler</translation>
    </message>
</context>
<context>
    <name>ModernPcCard</name>
    <message>
        <source>CHECKING</source>
        <translation>DENETLENİYOR</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>ÇEVRİMDIŞI</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>UYUMLULUK</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>EŞLEŞTİRME GEREKLİ</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ÇEVRİMİÇİ</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>Bu bilgisayarın erişilebilirliği denetleniyor</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>Çevrimdışı · Güç ve bağlantı seçenekleri kullanılabilir</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>Ana bilgisayar sürümü bu istemci tarafından desteklenmiyor</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>Bağlanmak için bu bilgisayarı eşleştirin</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>Eşleştirildi ve kullanılabilir · Bir uygulama çalışıyor</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>Eşleştirildi ve kullanılabilir</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>Durum denetleniyor…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrimdışı</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>Uyumluluk sorunu</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>Eşleştirme gerekli</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>Çevrimiçi · Eşleştirildi</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>SON OTURUM: %1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>SON OTURUM: Bağlandı</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>Bu cihazda kayıtlı yayın oturumu yok</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>%1 için diğer eylemler</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>SON KULLANILAN BİLGİSAYAR</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>OYUN BİLGİSAYARINIZ</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>Ekran kurulumu</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Bilgisayar seçenekleri</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message>
        <source>IDENTITY CONFLICT</source>
        <translation>KİMLİK ÇAKIŞMASI</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Listenizdeki başka bir bilgisayar olarak yanıt veriyor</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Artık kendi sertifikasıyla yanıt vermiyor</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>KİMLİK DEĞİŞTİ</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>BİLGİSAYARLARINIZ</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>Oyun bilgisayarınızı ekleyin</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>Halvenor&apos;da oturum açın veya kendi ana bilgisayarınıza bağlanın.</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ Oyun Bilgisayarı Ekle</translation>
    </message>
</context>
<context>
    <name>ModernPcTile</name>
    <message>
        <source>Checking…</source>
        <translation>Denetleniyor…</translation>
    </message>
    <message>
        <source>Check compatibility</source>
        <translation>Uyumluluğu denetle</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>Bilgisayarı aç  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>Eşleştir</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Bilgisayar seçenekleri</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Dosya Gönder…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Ana bilgisayar dosyalarına göz at…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Oyun Bilgisayarları</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Yardım ve destek</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Müşteri portalı</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>Web Oyunları</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Aktarımlar</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 bekliyor</translation>
    </message>
</context>
<context>
    <name>ModernStreamSetup</name>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Ayarlanmadı</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Kare hızı</translation>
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
        <translation>Bit hızı</translation>
    </message>
    <message>
        <source>SAVED PREFERENCES</source>
        <translation>KAYITLI TERCİHLER</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>Yayın kurulumu</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>Sonraki yayınınız için kayıtlı ayarlar</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>Yayın tercihleri</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>Tercihleri düzenle  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis Client, gerekli bağlantı noktalarının engellenip engellenmediğini belirlemek için ağ bağlantınızı test ediyor.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Bu birkaç saniye sürebilir…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Corvantis Client&apos;ın bağlantı test sunucularının hiçbirine bu bilgisayardan erişilemediği için ağ testi yapılamadı. İnternet bağlantınızı denetleyin veya daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Bu ağ Corvantis Client&apos;ı engellemiyor gibi görünüyor. Bağlanmakta hâlâ sorun yaşıyorsanız bilgisayarınızın güvenlik duvarı ayarlarını denetleyin.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>İnternet üzerinden yayın yapmaya çalışıyorsanız oyun bilgisayarınıza Internet Hosting Tool&apos;u kurun ve oyun bilgisayarınızın internet bağlantısını denetlemek için birlikte gelen Internet Streaming Tester&apos;ı çalıştırın.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Bilgisayarınızın mevcut ağ bağlantısı Corvantis Client&apos;ı engelliyor gibi görünüyor. Bu ağa bağlıyken internet üzerinden yayın çalışmayabilir.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Aşağıdaki ağ bağlantı noktaları engellendi:</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>Ana bilgisayarın sabitlenmiş sertifikası yok. Kapatmadan önce eşleştirin.</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>Kapatma istenirken Sunshine&apos;dan beklenmeyen yanıt alındı.</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>Sunshine&apos;a erişilemiyor; ana bilgisayarın zaten çevrimdışı olduğu varsayılıyor. 3 saniye içinde kapanıyor...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>Kapatma isteği zaman aşımına uğradı. Ana bilgisayar zaten çevrimdışı olabilir. 3 saniye içinde kapanıyor...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>Sunshine ile kimlik doğrulama başarısız. Ana bilgisayar kimlik bilgilerini ve izinlerini doğrulayın.</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Kapatma komutu kabul edildi.</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Sistem kapatma başlatılamadı.</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>Ana bilgisayarın kimliği değişti: artık eşleştirildiği sertifikayı sunmuyor. PIN ile yeniden eşleştirin veya silin.</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>Bu ana bilgisayar için sabitlenmiş sertifika yok. Önce eşleştirin.</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>Eşleştirme iptal edildi</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Ses yakalama cihazı eksik. GeForce Experience&apos;ı yeniden kurmak bu hatayı çözmelidir.</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>Ana bilgisayarın yanıtı %1 MiB&apos;den büyük.</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>Ana bilgisayar, izlenmeyen bir yönlendirmeyle (HTTP %1) yanıt verdi.</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>%1 ile eşleştir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>Oturum Aç ve Bağlan</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>PIN ile eşleştir (klasik)</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>PIN ile Eşleştirmeyi Başlat</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>Bilgisayar Durumu: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrimdışı</translation>
    </message>
    <message>
        <source>Start Gaming PC</source>
        <translation>Oyun Bilgisayarını Başlat</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>Bilgisayarı Kapat</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Tüm Uygulamaları Göster</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Dosya Gönder…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Ana bilgisayar dosyalarına göz at…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>Ekran Kurulumu…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Ağı Test Et</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Bilgisayarı Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Bilgisayarı Sil</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Ayrıntıları Göster</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Kimlik Bilgilerini Yönet</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>Kullanıcı Adı/Parola ile Eşleştir</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>Bilgisayarı Zorla Kapat…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>Kayıtlı Kimlik Bilgilerini Temizle</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Kimlik değişti</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>PIN ile Yeniden Eşleştir</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Kimlik çakışması</translation>
    </message>
</context>
<context>
    <name>PcFileDropArea</name>
    <message>
        <source>Drop files or folders to upload</source>
        <translation>Yüklemek için dosya veya klasörleri bırakın</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Oyun Bilgisayarları</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>Seçilen ana bilgisayar artık kullanılamıyor.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>%1 üzerindeki GeForce Experience sürümü, Corvantis Client&apos;ın bu derlemesi tarafından desteklenmiyor. %1 üzerinden yayın yapmak için Corvantis Client&apos;ı güncellemelisiniz.</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>Ana bilgisayar durumu denetleniyor</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrimdışı</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>Çevrimiçi ve yayına hazır</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>Çevrimiçi, eşleştirme gerekli</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>Oyun Bilgisayarı</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Belirtilen bilgisayara bağlanılamıyor.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Bu bilgisayarın internet bağlantısı Corvantis Client&apos;ı engelliyor. Bu ağa bağlıyken internet üzerinden yayın çalışmayabilir.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Olası çözümler için Yardım düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Yerel ağınızda uyumlu ana bilgisayarlar aranıyor...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>Oyun bilgisayarınıza bağlanmak için üstteki &apos;+&apos; simgesine tıklayın.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Lütfen ana bilgisayarınızda %1 girin. Eşleştirme tamamlandığında bu pencere kapanacak.</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>Ana bilgisayarınızda Corvantis çalışıyorsa PIN&apos;i girmek için Corvantis web arayüzüne gidin.</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>Benzetilmiş hata</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>%1 üzerindeki uygulamalar açılamadı. Yeniden deneyin; sorun sürerse Corvantis Client&apos;ı yeniden başlatın.</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>%1 adresinde hiçbir oyun bilgisayarı yanıt vermedi.</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>%1 artık bu bilgisayarla eşleştirilmiş değil. Uygulamalarını açmak için yeniden eşleştirin.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>%1 ile bağlantı kesildi. Açık ve ağa bağlı olduğunu kontrol edin, ardından yeniden açın.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>%1 bağlantısı kuruluyor…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Listenizdeki başka bir bilgisayar olarak yanıt veriyor</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>%1, eşleştirildiği sertifikayı artık sunmayan %2 bilgisayarının adresi. %2 yeniden yüklendiyse kartındaki PIN ile yeniden eşleştirin. Bu adres artık başka bir bilgisayara aitse %2 kartını silin ve adresi yeniden ekleyin.</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Artık kendi sertifikasıyla yanıt vermiyor</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>Eşleştirme başarısız: Geçersiz kullanıcı adı veya parola. Lütfen kimlik bilgilerinizi denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>Eşleştirme başarısız (HTTP %1). Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience hata döndürdü: %1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>Eşleştirme başarısız. Lütfen ana bilgisayar hazır olduğunda yeniden deneyin.</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>Bu Sunshine ana bilgisayarı kullanıcı adı/parola ile kimlik doğrulamayı desteklemiyor. Lütfen ana bilgisayarın Sunshine yapılandırmasında &apos;AuthMethod = SQLITE&apos; seçeneğini etkinleştirin veya elle eşleştirme kullanın.</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>Eşleştirme başarısız: Ana bilgisayara erişilemedi. Lütfen ağ bağlantısını denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>Eşleştirme başarısız: Sunshine hâlâ başlatılıyor. Lütfen birkaç saniye bekleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation> (Hata %1)</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>Bilgisayardaki PIN eşleşmedi. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Ana bilgisayarda önceki bir oturum hâlâ çalışırken eşleştirme yapamazsınız. Çalışan oyunlardan çıkın veya ana bilgisayarı yeniden başlatın, ardından eşleştirmeyi yeniden deneyin.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Eşleştirme başarısız. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Başka bir eşleştirme girişimi zaten sürüyor.</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>Çalışan uygulama değişti. Yeniden denemeden önce uygulama listesini gözden geçirin.</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Çalışan oyun bu bilgisayar tarafından başlatılmadı. Oyundan ana bilgisayarda elle çıkmalı veya oyunu başlatan cihazı kullanmalısınız.</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>Çalışan uygulamadan çıkılamadı. Lütfen yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>Dosya seçici kullanılamıyor.</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>Dosya seçici başarısız: üst pencere kullanılamıyor.</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>Dosya seçici başarısız: portal yanıtı dinlenemiyor.</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>Dosya seçici başarısız: %1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>Dosya seçici başarısız: geçersiz portal yanıtı.</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>Masaüstü dosya seçici isteği tamamlayamadı.</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>Masaüstü dosya seçici çok fazla dosya döndürdü.</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>Dosya seçici başarısız: dosya seçilmedi.</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>Masaüstü dosya seçici yerel olmayan bir dosya döndürdü. Yerel bir dosya veya bağlanmış bir klasör seçin.</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>Masaüstü dosya seçici geçersiz bir yerel yol döndürdü.</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>Bırakılan dosyalar için geçersiz portal belirteci.</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>Bırakılan dosyalara erişilemiyor: %1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>Geçersiz bırakılan dosya listesi.</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>Portal yerel olmayan bir dosya yolu döndürdü.</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>Bir bilgisayarı başlatmadan önce zorla kapatma isteğinin bitmesini bekleyin.</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>Başlatılıyor… 5 dk 30 sn kaldı</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>Başlatılıyor… %1 dk %2 sn kaldı</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>Açma İsteği Kabul Edildi</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>Otomatik Eşleştirme Hesabı</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>API Kullanıcı Adı</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>API Parolası</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>Corvantis Kimlik Bilgileri</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Corvantis Kullanıcı Adı</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Corvantis Parolası</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>Corvantis Oturumunu Yeniden Dene</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>Kimlik bilgileri kaydedilemedi. Bu oturum açma devam edebilir, ancak istemciyi yeniden başlattıktan sonra bunları tekrar girmeniz gerekecek.</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>Uzaktan Açma (API)</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>Uzaktan Açmayı Etkinleştir</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>Otomatik eşleştirmeden sonra uygulamaları otomatik aç</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>Kayıtlı bir oyun bilgisayarını başlatmak Bağlanmaya Hazır bildirimi gösterir; böylece web oyunları kesintiye uğramaz.</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>Uzaktan Açma tanılamalarını günlüğe kaydet (hassas veriler gizlenir)</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>Ana bilgisayara özel ayarlar (VM kimliği, mod, baremetal) hizmetiniz veya gelişmiş araçlar tarafından otomatik olarak yapılandırılır.</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>Günlük kullanım katmanını varsayılan olarak göster</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>Her yayın başladığında Corvantis günlük kotanızdaki kalan süreyi otomatik olarak göster.</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>İstediğiniz zaman Ctrl+Alt+Shift+Y ile açıp kapatabilirsiniz.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>Sıkıştırılmış kamera yakalama durdu. Yeniden deneme, çözülmüş yakalama yolunu kullanır.</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>Geçersiz ana bilgisayar kamera onayı.</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>Kamera yüklemesi başarısız. Linux Host kamera kurulumunu ve bağlantıyı denetleyin.</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>Ana bilgisayar kamerası başka bir oturum tarafından kullanılıyor.</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>Ana bilgisayar kamerası kullanılamıyor. v4l2loopback&apos;i ve izinleri denetleyin, eski kamera biçimini tutan uygulamaları kapatın.</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>Kamera yükleme kapasitesi aşıldı.</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>Kamera yüklemesi başarısız.</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>Donanımsal kamera karesi hazırlanamadı.</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>Donanımsal kamera yüklemesi başarısız.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Donanımsal kamera kodlaması başarısız oldu.</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>Geçersiz donanımsal kamera çıktısı.</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>Geçersiz donanımsal kamera yapılandırması.</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>Geçersiz donanımsal kamera parametre kümeleri.</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>Donanım kodlayıcı desteklenen bir Annex-B kamera akışı sağlamadı.</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>Donanımsal kamera çıktısı sınırlı kuyruğunu aştı.</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>Pano aktarımı tamamlanmadı. Yapıştırma gönderilmedi; ana bilgisayar hazır olduğunda yeniden deneyin.</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>Ana bilgisayar bu pano aktarımını reddetti. Yapıştırma gönderilmedi.</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>Ana bilgisayarın masaüstü panosu kullanılamıyor. Masaüstü oturumunu denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>Bu ana bilgisayar oturumunda yerel pano erişimi kullanılamıyor. Giriş Ayarları&apos;ndan eski metin girişi seçilebilir.</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>Pano aktarımı iptal edildi.</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>Pano aktarımı, eşleştirilmiş ve güvenli bir ana bilgisayar bağlantısı gerektirir.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>Pano metni geçersiz veya 1 MiB&apos;yi aşıyor.</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>Ana bilgisayarın pano onayı geçersizdi. Yapıştırma gönderilmedi.</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>Pano aktarımı başarısız. Yapıştırma gönderilmedi.</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>Yerel panoda metin yok. Dosya aktarmak için Dosya Gönder&apos;i kullanın.</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>Günlük kotaları yüklemek için kayıtlı Corvantis API kimlik bilgileri gerekir.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>Kotalar yenilenemedi: Corvantis hesabı bir VM tanımlayıcısı döndürmedi.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>Kotalar yenilenemedi: %1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>Pano aktarımı başlatılamadı. Yapıştırma gönderilmedi; yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation>%1 kapatılıyor...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>Ana bilgisayar dosyaları</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>Kaydetme yeri:</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>Var olan yerel hedef klasör</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Seç…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>İndirme hedefini seçin</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>Yerel çakışmalar:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>İkisini de tut</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Var olanları atla</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Var olanları değiştir</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>Yalnızca ana bilgisayarın yapılandırdığı indirme alanı gösterilir. Alt+L yerel hedefi düzenler; Alt+D seçilen ögeyi indirir.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>Çok fazla başarısız oturum açma girişimi. Lütfen yeniden denemeden önce 24 saat bekleyin.</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>Geçersiz kimlik bilgileri</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>İstek sınırına ulaşıldı. Lütfen daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>İstek zaman aşımına uğradı</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Kimlik doğrulama başarısız</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>Kimlik doğrulama başarısız (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>Uzaktan Açma</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>Bu oyun bilgisayarını açmak için hesabınızı girin</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Kullanıcı adı veya tanımlayıcı</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Parola veya gizli belirteç</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Kimlik bilgilerini bir dahaki sefer için kaydet</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>RenameHostDialog</name>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Bu bilgisayar için yeni adı girin:</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>Lütfen en az bir dosya seçin.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Choose local files or folders to upload to %1:</source>
        <translation>%1 hedefine yüklenecek yerel dosya veya klasörleri seçin:</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>Seçili dosyaları temizle</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/dosya/yolu (her satıra bir tane)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Göz at…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>Yüklenecek Dosyaları Seç</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Klasör…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>Yüklenecek Klasörü Seç</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>Dosya veya klasör seçin ya da bunları eşleştirilmiş bir bilgisayarın üzerine bırakın. Klasörler yapılarını korur. Ctrl+Enter yükler.</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Dosyaları Seç</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>Bu Klasörü Ekle</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>Seçilenleri Ekle</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>Seçilen: 1 dosya</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>Seçilen: %1 dosya</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU desteği olmadan AV1&apos;i zorlamayı seçtiğiniz için yazılımsal kod çözme kullanılıyor. Bu, yayın performansını düşürebilir.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Ana bilgisayar yazılımınız veya GPU&apos;nuz AV1 kodlamayı desteklemiyor.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU desteği olmadan HEVC&apos;yi zorlamayı seçtiğiniz için yazılımsal kod çözme kullanılıyor. Bu, yayın performansını düşürebilir.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Ana bilgisayarınız HEVC kodlamayı desteklemiyor.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU desteği olmadan H.264&apos;ü zorlamayı seçtiğiniz için yazılımsal kod çözme kullanılıyor. Bu, yayın performansını düşürebilir.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Ana bilgisayarınız ve istemci bilgisayarınız aynı video codec&apos;lerini desteklemiyor. Bu, yayın performansını düşürebilir.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>İstemci GPU&apos;nuz H.264 kod çözmeyi desteklemiyor. Bu, yayın performansını düşürebilir.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>H.264 codec&apos;i ile HDR desteklenmez.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>Bu bilgisayarın GPU&apos;su HDR yayını için 10 bit HEVC veya AV1 kod çözmeyi desteklemiyor.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Ana bilgisayarınız HDR yayınını desteklemiyor.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU desteği olmadan HDR&apos;yi zorlamayı seçtiğiniz için yazılımsal kod çözme kullanılıyor. Bu, yayın performansını düşürebilir.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>Bu bilgisayarın GPU&apos;su HDR yayını için AV1 Main10 kod çözmeyi desteklemiyor.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>Bu bilgisayarın GPU&apos;su HDR yayını için HEVC Main10 kod çözmeyi desteklemiyor.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Ana bilgisayarınız ve istemci bilgisayarınız aynı HDR video codec&apos;lerini desteklemiyor.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Ana bilgisayarınız YUV 4:4:4 yayınını desteklemiyor.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Ana bilgisayarınız seçilen video codec&apos;i için YUV 4:4:4 yayınını desteklemiyor.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU desteği olmadan YUV 4:4:4&apos;ü zorlamayı seçtiğiniz için yazılımsal kod çözme kullanılıyor. Bu, yayın performansını düşürebilir.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>Bu bilgisayarın GPU&apos;su seçilen video codec&apos;i için YUV 4:4:4 kod çözmeyi desteklemiyor.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Seçtiğiniz surround ses ayarı mevcut ses cihazı tarafından desteklenmiyor.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Ses cihazı açılamadı. Bu oturum boyunca ses kullanılamayacak.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>%1 üzerindeki GeForce Experience sürümü, Corvantis Client&apos;ın bu derlemesi tarafından desteklenmiyor. %1 üzerinden yayın yapmak için Corvantis Client&apos;ı güncellemelisiniz.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Uzak masaüstü fare modunu etkinleştirme seçiminiz oyunlarda sorunlara yol açabilir.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Yazılımsal kod çözmeyi zorlama ayarınız yayın performansını düşürebilir.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>4K yayın için GeForce Experience 3.0 veya üstü gerekir.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>Bağlı bir oyun kolunun eşlemesi yok ve kullanılamayacak. Çözmek için Yardım sayfasını ziyaret edin.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>Ana bilgisayarınızın GPU&apos;su 4K&apos;nın üzerindeki video çözünürlüklerinde yayını desteklemiyor.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>4K&apos;nın üzerindeki video çözünürlükleri H.264 codec&apos;i tarafından desteklenmez.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Codec seçiminiz ile donanımsal kod çözmeyi zorlama ayarınız uyumlu değil. Bu bilgisayarın GPU&apos;su seçtiğiniz codec&apos;in kodunu çözmeyi desteklemiyor.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Bu bilgisayarın GPU&apos;sunda donanımsal kod çözme desteği olmadığından donanımsal kod çözmeyi zorlama seçiminiz karşılanamıyor.</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>Seçilen yerel monitör değişti veya kullanılamıyor. Kullanmak istediğiniz monitörde yeniden başlatın.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Ana bilgisayardan video alınmadı.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Şu bağlantı noktaları için güvenlik duvarınızı ve bağlantı noktası yönlendirme kurallarınızı denetleyin: %1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Ağ bağlantınız iyi performans göstermiyor. Video bit hızı ayarınızı düşürün veya daha hızlı bir bağlantı deneyin.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Yayın başlatılırken ana bilgisayarınızda bir sorun oluştu.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Ana bilgisayarınızda DRM korumalı içerik açık olmadığından emin olun. Ana bilgisayarınızı yeniden başlatmayı da deneyebilirsiniz.</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>Ana bilgisayar kritik bir video kodlama hatası bildirdi.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>HDR modunu kapatmayı, yayın çözünürlüğünü veya ana bilgisayarınızın ekran çözünürlüğünü değiştirmeyi deneyin.</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Bağlantı sonlandırıldı</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Hata kodu: %1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Bilgisayara bağlantı yavaş
Bit hızınızı düşürün</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Bilgisayara bağlantı zayıf</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>Başlatma sırasında yerel monitör değişti. Yayını seçtiğiniz monitörde yeniden başlatın.</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>VM&apos;nin önyüklemeyi bitirmesi bekleniyor (deneme %1)</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>VM çalışıyor, ancak içindeki yayın hizmeti (Corvantis Host) yanıt vermiyor. VM konsolunu açın, Corvantis Host&apos;un konukta kurulu ve çalışır durumda olduğundan emin olun, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>Ana bilgisayar hata döndürdü: %1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Video kod çözücü başlatılamıyor. Lütfen yayın ayarlarınızı denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>Vulkan başarısız oldu ve uyumlu bir HDR oluşturucu yok. Desteklenen bir video biçimiyle yeniden bağlanın.</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>Kod çözücü penceresi farklı bir monitörde açıldı. Ekran kurulumunu seçtiğiniz monitörde yeniden deneyin.</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>Oyun kolu fare modu etkin
Devre dışı bırakmak için Start&apos;a uzun basın</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>Seçilen monitör veya yerel modu değişti. Ekran kurulumunu kullanmak istediğiniz monitörde yeniden deneyin.</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>Yayın penceresi açılmadan önce yerel monitör değişti. Seçtiğiniz monitörde yeniden başlatın.</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>Yayın penceresi oluşturulurken seçilen monitör değişti. Seçtiğiniz monitörde yeniden deneyin.</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>Seçilen monitörde tam ekran açılamıyor: %1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>Pencere yöneticisi yayını farklı bir monitöre yerleştirdi. Seçilen monitörde yeniden deneyin; Wayland&apos;de tam ekranı veya bir bileşikleyici pencere yerleşim kuralını kullanın.</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>Mikrofon sessiz</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>Yerel pano anlaşması başarısız oldu. Yeniden denemeden önce yeniden bağlanın.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>Pano metni geçersiz veya 1 MiB&apos;yi aşıyor. Daha büyük içerik için Dosya Gönder&apos;i kullanın.</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>Pano ana bilgisayara gönderiliyor…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>Bir pano aktarımı zaten devam ediyor.</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>Kamera AÇIK - Ctrl+Alt+Shift+B: kapat</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>Ana bilgisayar panosu hazır. Giriş veya odak değişikliğinden sonra otomatik yapıştırma iptal edildi; uygulamanın Yapıştır eylemini kullanın.</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>Ana bilgisayar panosu hazır.</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>Ana bilgisayar panosu hazır, ancak yapıştırma tuşları gönderilemedi. Uygulamanın Yapıştır eylemini kullanın.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Corvantis Client cannot open its window: no X11 or Wayland session and no DRM display device was found. Start it in a desktop session, or use one of the command-line actions that need no window (see --help).</source>
        <translation>Corvantis Client penceresini açamıyor: X11 veya Wayland oturumu ya da DRM ekran cihazı bulunamadı. Bir masaüstü oturumunda başlatın veya pencere gerektirmeyen komut satırı eylemlerinden birini kullanın (bkz. --help).</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>%1 sürdürülüyor...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>%1 başlatılıyor...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>%1 başlatılamadı: Hata %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Şu bağlantı noktaları için güvenlik duvarınızı ve bağlantı noktası yönlendirme kurallarınızı denetleyin: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Bu bilgisayarın internet bağlantısı Corvantis Client&apos;ı engelliyor. Bu ağa bağlıyken internet üzerinden yayın çalışmayabilir.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>İpucu:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Oturumunuzun bağlantısını kesmek için %1 tuşlarına basın</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>Kurulum sırasında istemci ekranı değişti. Yeni ekrana uymak için yayını yeniden başlatın.</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>Cihaz tanılamalarını toplamak için joystick/direksiyon aktarımı etkin bir yayın başlatın.</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>Belgeler klasörü kullanılamıyor.</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>Tanılama raporu oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>Tanılama raporu tamamlanamıyor.</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>Tanılamalar kaydedildi: %1</translation>
    </message>
</context>
<context>
    <name>SunshineCredentialsDialog</name>
    <message>
        <source>Sunshine Credentials – %1</source>
        <translation>Sunshine Kimlik Bilgileri – %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>Sunshine Kimlik Bilgileri</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>Bu ana bilgisayar için Sunshine web arayüzü kimlik bilgilerini girin</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Kimlik bilgilerini bir dahaki sefer için kaydet</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>Kaydet ve Yeniden Dene</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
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
        <translation>Dosya aktarımları</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Kuyrukta</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>Klasör planlanıyor</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Hazırlanıyor</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Gönderiliyor</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Alınıyor</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>Kaydediliyor / doğrulanıyor</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>İptal ediliyor</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>Kesildi — sürdürülebilir</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>Tamamlanma onaylanmadı</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>İnceleme bekliyor</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Atlandı</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>yaklaşık %1 sn kaldı</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>%1 aktarım bekliyor. Bu paneli kapatmak onları durdurmaz.</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>%1 aktarım sürdürülebilir. Her aktarımın mesajını denetleyin ve gerekirse dosya veya klasör erişimini geri yükleyin; ana bilgisayarın saklama sınırları geçerlidir.</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>Aktarımlar ve sonuçlar, siz temizleyene kadar istemci yeniden başlatıldığında da korunur.</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>Yükleme çakışmaları:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>İkisini de tut</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Var olanları atla</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Var olanları değiştir</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>Bant genişliği…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>İncelenen aktarımları onayla</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Tümünü sürdür</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Tümünü duraklat</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>Bekleyenleri iptal et</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Başarısızları yeniden dene</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Bitenleri temizle</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Geçmişi temizle…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Hedef: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Locate destination…</source>
        <translation>Hedefi bul…</translation>
    </message>
    <message>
        <source>Locate source…</source>
        <translation>Kaynağı bul…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>Yüklemeyi yeniden dene (başka bir kopya oluşabilir)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden Dene</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>Henüz aktarım yok</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>Dosya göndermek veya ana bilgisayar dosyalarına göz atmak için eşleştirilmiş bir bilgisayarda Dosyalar&apos;ı açın. Aktarım geçmişiniz burada görünecek.</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>Dosya eklemek için eşleştirilmiş bir bilgisayarda Dosya Gönder…&apos;i kullanın.</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>Aktarım geçmişi temizlensin mi?</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>Başarısız, iptal edilmiş, duraklatılmış ve kesilmiş aktarımlar dahil tüm etkin olmayan kayıtları kaldırır. Kaldırılan duraklatılmış işler sürdürülmez. Çalışan ve kuyruktaki aktarımlar devam eder, tamamlanan dosyalar korunur. Güvenle temizlenemeyen kurtarma verileri korumada kalır; ana bilgisayarda korunan verilerin süresi normal şekilde dolar.</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>Aktarım bant genişliği</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>KiB/s cinsinden veri sınırı (0 = sınırsız). Değişiklikler etkin aktarımlara uygulanır.</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>Yayın sırasında azalt</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>Özgün hedefi bul</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>Özgün kaynağı bul</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>Portal izninin süresi dolduysa özgün hedef klasörü yeniden seçin. Gizli kurtarma dosyalarını koruyun. Devam etme, dizin sahipliğini ve kayıtlı içeriği denetler; farklı bir klasör tamamlanmamış bir indirmeyi devralamaz.</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>Portal izninin süresi dolduysa özgün dosyayı yeniden seçin veya yeni yerel yolunu girin. Devam etme, göndermeden önce içeriğini doğrular.</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>Özgün hedef klasör</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>Yerel kaynak yolu</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Göz at…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>İndirme hedefini bul</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>Kaynak klasörü bul</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>Kaynak dosyayı bul</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>Duraklatılmış bu klasörün tamamı için kaynak kökünü güncelle</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>Corvantis Client için güncelleme var: Sürüm %1</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>Tarayıcınızda açın</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>Corvantis Client bu bilgisayarda bir web tarayıcısı açamadı. Bu adresi bir tarayıcıda kendiniz açın:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Adresi kopyala</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>YOĞUN SAAT DIŞI</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>YOĞUN SAAT</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>Kullanım zamanlayıcısı kullanılamıyor.</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>Kullanım planı kullanılamıyor. Bugünün programını indirmek için Uzaktan Açma üzerinden kimlik doğrulayın.</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>Kullanım takibi duraklatıldı.</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>Oturum bitiyor. Uzatmak için kredi kullanın</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>Tahsis penceresi dışında (EST)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Sonraki: %1, %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Remaining: %1 (%2 s)</source>
        <translation>Kalan: %1 (%2 sn)</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>Kalan süre kullanılamıyor</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>Toplam sınır: %1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>Toplam sınır: --</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>Günlük kota verileri alınıyor...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>Kota alımı %1 saniye içinde yeniden denenecek...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>Kalan kredi: %1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>Kredi uyarısı: %1 krediden az kaldı.</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>Geçerli saat (EST): %1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>Saatlik kotalar yüklenemedi. Lütfen yenileyin.</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>Corvantis kimlik bilgileri yenileniyor…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>Corvantis hizmeti, oturum açıldıktan sonra günlük kota isteğini yine reddetti.</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>Plan yanıtında JSON nesnesi eksik</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>Plan yanıtında zaman penceresi tanımları eksik</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>Plan uç noktası kullanılabilir zaman penceresi döndürmedi</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>Yoğun saat dışı (varsayılan)</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>Yoğun saat (varsayılan)</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>Varsayılan kullanım planı</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>Plan yanıtında çok fazla zaman penceresi var</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>Sanal Makine Durduruldu</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>Sanal Makine Kapatılıyor</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>VM Bağlanmaya Hazır</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>Sanal Makine Hazırlanıyor</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>%1 durdu. AMD GPU aktarıldıysa VM&apos;yi durdurmak onu ana bilgisayar uygulamalarına geri vermez. Ana bilgisayarın GPU uygulamalarını kullanmadan önce ana bilgisayarı kapatın, kapandığını doğrulayın, altı dakika bekleyin ve ardından Gaming/Bare Metal modunu başlatın.</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>%1 için anında kapatma isteniyor ve onay bekleniyor.</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>%1 için düzgün kapatma isteniyor ve işletim sisteminin kapanması bekleniyor.</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>GPU passthrough etkin ve konuktaki Corvantis Host hizmetine erişilebiliyor. Bağlanmak istediğinizde Masaüstü&apos;nü veya bir uygulamayı seçin.</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>GPU ataması denetleniyor ve VM içindeki Corvantis Host bekleniyor. GPU hazırlığı sırasında ana bilgisayar bağlantısı kısa süreliğine kesilebilir. Bu işlem dört dakikaya kadar sürebilir.</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>VM&apos;yi hazırlamak yayın başlatmaz. Hazır olduğunda Masaüstü&apos;nü veya bir uygulamayı seçersiniz.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Beklemeyi Durdur</translation>
    </message>
</context>
<context>
    <name>VmTransitionManager</name>
    <message>
        <source>The selected VM did not confirm shutdown within 240 seconds. Check its status before trying again.</source>
        <translation>Seçilen VM 240 saniye içinde kapanmayı onaylamadı. Yeniden denemeden önce durumunu denetleyin.</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>VM 240 saniye içinde hazır olmadı. GPU atamasını ve VM içindeki Corvantis Host hizmetini denetleyin. VM hâlâ başlatılıyor olabilir.</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>Ana bilgisayar, eşleştirilenden farklı bir sertifika sundu.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Ana bilgisayar adresi bilinmiyor. Ana bilgisayarı yenileyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>Ana bilgisayarın sabitlenmiş sertifikası yok. Modunu değiştirmeden önce eşleştirin.</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>Ana bilgisayar kapatılamadı: %1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>Kimlik doğrulama başarısız. Kayıtlı ana bilgisayar kimlik bilgilerini denetleyin.</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>VM kimliği kullanılamıyor. Durdurmadan önce VM listesini yenileyin.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>Ana bilgisayarın sabitlenmiş sertifikası yok. Bir VM&apos;yi durdurmadan önce eşleştirin.</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>Kapatmadan önce seçilen VM doğrulanıyor...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>Seçilen VM kayboldu, değiştirildi veya doğrulanamadı. Başka durdurma isteği gönderilmeyecek. VM listesini yenileyin.</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>Kimliği denetlenen VM durdurmayı desteklemek için Corvantis Host&apos;u güncelleyin.</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>Seçilen VM&apos;nin işletim sisteminin kapanması bekleniyor...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>Seçilen VM&apos;nin güç durumu doğrulanamadı. Durdurmadan önce durumunu yenileyin.</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>Kapatma yanıtı kesildi — seçilen VM denetleniyor...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>VM durdurulamadı: %1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>VM durdurulurken ana bilgisayardan beklenmeyen yanıt</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>Ana bilgisayar seçilen VM&apos;nin kimliğini onaylamadı. Yeniden denemeden önce durumunu yenileyin.</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>VM durduruldu. AMD GPU aktarıldıysa ana bilgisayarın GPU uygulamalarına dönmek için ana bilgisayarı kapatma, kapandığını doğrulama, altı dakikalık bekleme ve ardından Gaming/Bare Metal başlatma gerekir.</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>Ana bilgisayar kimliği kullanılamıyor. Bir VM&apos;yi hazırlamadan önce ana bilgisayarı yenileyin.</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>VM kimliği ve GPU hazırlığı doğrulanmadı. VM listesini yenileyin; hazırlık bilgisi hâlâ yoksa Corvantis Host&apos;u güncelleyin.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>Ana bilgisayarın sabitlenmiş sertifikası yok. Bir VM&apos;yi hazırlamadan önce eşleştirin.</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>VM GPU hazırlığı denetleniyor...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>Ana bilgisayar geçersiz bir VM hazırlık yanıtı döndürdü.</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>Ana bilgisayar kimliği değişti veya hazırlık bildirimi desteklenmiyor. Ana bilgisayarı yenileyin ve Corvantis Host&apos;u güncelleyin.</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>Bu VM için GPU hazırlığı doğrulanamıyor. VM listesini yenileyin ve Corvantis Host&apos;un VM başına hazırlığı desteklediğini denetleyin.</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>Ana bilgisayarın bu VM&apos;nin GPU hazırlığını yenilemesi bekleniyor...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>Seçilen VM değiştirildi. Yenilenen uygulama listesinden yeniden seçin.</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>Bu ana bilgisayarda fiziksel GPU yok. Mevcut güç denetimleriyle Gaming/Bare Metal modunu başlatın, ardından VM&apos;yi yeniden hazırlayın.</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Bağlanmaya hazır — GPU passthrough etkin</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>GPU bu VM&apos;ye atanmamış. Bu VM&apos;yi hazırlamadan önce GPU&apos;nun hangi VM&apos;ye ait olduğunu denetleyin.</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>VM, GPU hazırlığı sırasında bir hata bildirdi.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>GPU passthrough hazırlanıyor...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>GPU atandı — konuk bağlantı vekil sunucusu bekleniyor...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>GPU atandı — VM içindeki Corvantis Host bekleniyor...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>GPU sahipliği, ROM, donanım yazılımı ve VM yardımcı uyumluluğu denetleniyor...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>GPU ön denetimi sırasında kimlik doğrulama başarısız. Kayıtlı ana bilgisayar kimlik bilgilerini denetleyin.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>GPU başlatma ön denetimi tamamlanamadı. Ana bilgisayar bağlantısını denetleyin ve uyumlu Corvantis Host VM destek bileşenlerini kurun.</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>Ana bilgisayar geçersiz bir GPU ön denetim yanıtı döndürdü.</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>GPU hazırlığı ana bilgisayar tarafından engellendi.</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>GPU ön denetimi sırasında VM/ana bilgisayar kimliği değişti. VM listesini yenileyin.</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>GPU ön denetimi geçti. GPU&apos;yu bağlamak için çalışan bu VM&apos;nin yeniden başlatılması gerekiyor.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>GPU passthrough hazırlanıyor ve VM başlatılıyor...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>Hazırlık sırasında ana bilgisayar bağlantısı kesildi — VM hazırlığı bekleniyor...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>VM hazırlığı istendi — GPU ataması ve Corvantis Host bekleniyor...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>Ana bilgisayarın yanıtı çok büyüktü.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>GPU başlatma ön denetimi tamamlanamadı: %1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>WEBGPU DENETLENİYOR</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>WEBGPU KULLANILAMIYOR</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>WEBGPU DENETLENMEDİ</translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Join our community on Discord</source>
        <translation>Discord&apos;daki topluluğumuza katılın</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>Oyun Bilgisayarı Ekle</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Müşteri Portalı</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Bağlantı Testi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>Bilgisayar Ekle</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>Yardım, hesap ve araçlar</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Yardım ve destek</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Müşteri portalı</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>İnternet hız testi</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>Discord topluluğu</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>Dosya aktarımları (%1 bekliyor)</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>Dosya aktarımları</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Çıkmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis Client çalışan bir donanım hızlandırmalı video kod çözücü algılamadı. Bu yapılandırmada yayın performansınız ciddi şekilde düşebilir.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Bu sorunu çözme hakkında daha fazla bilgi için Yardım düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Donanım hızlandırma XWayland&apos;de çalışmaz. XWayland&apos;de devam etmek yayın performansını düşürebilir. QT_QPA_PLATFORM=wayland ile çalıştırmayı deneyin veya X11&apos;e geçin.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Daha fazla bilgi için Yardım düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>Corvantis Client&apos;ın bu sürümü bilgisayarınız için iyileştirilmemiş. En iyi yayın performansı için lütfen Corvantis Client&apos;ın &apos;%1&apos; sürümünü indirin.</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>Corvantis Client eşlemesi olmayan oyun kolları algıladı:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Oyun kollarınızı nasıl eşleyeceğiniz hakkında bilgi için Yardım düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>Dosya aktarımları: %1 bekliyor — ilerlemeyi göster</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>İnceleme bekleyen dosya aktarımları — aç</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>Dosya aktarımları: %1 duraklatıldı veya kesildi — sürdür</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>Dosya aktarımları bitti — sonuçları göster</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>Bu bilgisayar artık hazır değil. Oyun Bilgisayarları&apos;nı kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>Dosya aktarımları: %1 başarısız — nedenini gör</translation>
    </message>
</context>
</TS>
