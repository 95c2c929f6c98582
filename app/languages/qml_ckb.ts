<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ckb">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>زیادکردنی کۆمپیوتەری یاری</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>ناوێک بۆ ئەم کۆمپیوتەرە دابنێ (ئارەزوومەندانە)</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>هەموو کۆمپیوتەرێکی باش شایەنی ناوێکە. ناوی هی تۆ چییە؟ (تەواو ئارەزوومەندانە)</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>ناوی کۆمپیوتەری یاری (ئارەزوومەندانە)</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>ناونیشانی IP ی کۆمپیوتەری خانەخوێ بنووسە:</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>ناونیشانی IP ی خانەخوێ</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>زیادکردنی IP ی خانەخوێ</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>بچۆ ژوورەوە بۆ دەستپێکردن و جووتکردنی کۆمپیوتەری یارییەکەت</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>ئەگەر سنووری دانیشتن نەگۆڕیت، کۆمپیوتەری یارییەکەت دوای ٢ کاتژمێر خۆکارانە دەکوژێتەوە. دەتوانیت لە ماڵپەڕی هەژمارەکەت سنوورەکە تا ١٢ کاتژمێر درێژ بکەیتەوە.</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>کردنەوەی ماڵپەڕی هەژمار</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>ناوی بەکارهێنەر یان ناسێنەر</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>تێپەڕەوشە یان تۆکنی نهێنی</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>هەمان زانیاریی چوونەژوورەوە بۆ Corvantis Host بەکاربهێنە</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>زانیاریی چوونەژوورەوەی Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>ناوی بەکارهێنەری Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>تێپەڕەوشەی Corvantis Host</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>پاشەکەوتکردنی زانیاریی چوونەژوورەوە لەسەر ئەم ئامێرە</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>دەستپێکردن و جووتکردن</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>لەبری ئەوە IP ی خانەخوێ بەکاربهێنە</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>گەڕانەوە بۆ جووتکردنی خۆکار</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>ڕێکخستنە پێشکەوتووەکان</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>دیکۆدەری ڤیدیۆ</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>خۆکار (پێشنیارکراو)</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>ناچارکردنی دیکۆدکردنی نەرمەکاڵا</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>ناچارکردنی دیکۆدکردنی ڕەقەکاڵا</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>کۆدێکی ڤیدیۆ</translation>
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
        <translation>AV1 (تاقیکاری)</translation>
    </message>
    <message>
        <source>Enable HDR (Experimental)</source>
        <translation>چالاککردنی HDR (تاقیکاری)</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>پەخشەکە توانای HDR ی دەبێت، بەڵام لەوانەیە هەندێک یاری شاشەیەکی HDR لەسەر کۆمپیوتەری خانەخوێ پێویست بێت بۆ چالاککردنی دۆخی HDR.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>پەخشی HDR لەسەر ئەم کۆمپیوتەرە پشتگیری ناکرێت.</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>چالاککردنی YUV 4:4:4 (تاقیکاری)</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>بۆ پەخشی ڕوومێز و یارییە پڕ دەقەکان باشە، بەڵام بۆ یارییە خێراکان پێشنیار ناکرێت.</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>لابردنی سنووری ڕێژەی بیت (تاقیکاری)</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>ئەمە ڕێژەی بیتی ڤیدیۆی زۆر بەرز بۆ بەکارهێنان لەگەڵ خانەخوێکانی Sunshine دەکاتەوە. تەنها کاتێک بەکاری بهێنە کە لە ڕێگەی پەیوەندیی Ethernet ی LAN ەوە پەخش دەکەیت.</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>دۆزینەوەی خۆکاری کۆمپیوتەرەکان لە تۆڕی ناوخۆییدا (پێشنیارکراو)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>دۆزینەوەی خۆکاری پەیوەندییە داخراوەکان (پێشنیارکراو)</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>پیشاندانی ئاماری کارایی لە کاتی پەخشدا</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>پیشاندانی زانیاریی کاتی ڕاستەقینەی کارایی پەخش لە کاتی پەخشدا.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>دەتوانیت هەر کاتێک لە کاتی پەخشدا بە Ctrl+Alt+Shift+S یان Select+L1+R1+X بیگۆڕیت.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>چینی کارایی لەسەر Steam Link یان Raspberry Pi پشتگیری ناکرێت.</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Unavailable</source>
        <translation>بەردەست نییە</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>بەردەوامبوونی یاری</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>دەرچوون لە یاری</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>ئامادەکردنی VM بۆ پەیوەندیی GPU</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>پەیوەستبوون بە VM</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>دەستپێکردنی یاری</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>دەستپێکردنی ڕاستەوخۆ</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>ئەم بەرنامەیە یەکسەر دەست پێدەکات کاتێک خانەخوێ هەڵدەبژێردرێت، بەبێ تۆڕی هەڵبژاردنی بەرنامە.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>شاردنەوەی یاری</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>ئەم یارییە لە تۆڕی بەرنامەکان بشارەوە. بۆ دەستگەیشتن بە یارییە شاراوەکان، کلیکی ڕاست لەسەر خانەخوێ بکە و %1 هەڵبژێرە.</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>پیشاندانی هەموو بەرنامەکان</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>وەستاندنی VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>وەستاندنی بەزۆری VM</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>VM ی هەڵبژێردراو چیتر بەردەست نییە یان ناسنامەکەی گۆڕاوە. لیستی VM نوێ بکەرەوە و دووبارە هەڵیبژێرەوە.</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>کردارێکی VM پێشتر بەردەوامە.</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>ئامادەیە بۆ پەیوەستبوون — گواستنەوەی GPU چالاکە</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>دۆخی VM بەردەست نییە</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>ئامادەیی GPU پشتڕاست نەکراوەتەوە</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>GPU تەرخانکرا — چاوەڕوانی پەیوەندیی میوان</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>ئامادەکردنی GPU پێویستە</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>VM ئامادە نییە بۆ پەیوەستبوون</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>بەردەست نییە کاتێک گواستنەوەی GPU چالاکە</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>سەرهێڵە و ئامادەیە بۆ کارپێکردن</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>VM دەستپێدەکات</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>هەڵەی VM</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>ئامادەیی GPU پشتڕاست نەکراوەتەوە — هەڵیبژێرە بۆ پشکنین</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>GPU تەرخانکرا — چاوەڕوانی Corvantis Host و پرۆکسیی پەیوەندی</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>VM بەبێ گواستنەوەی GPU کار دەکات — هەڵیبژێرە بۆ ئامادەکردن</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>VM وەستاوە؛ هەڵبژاردنی VM ەکە دەستی پێدەکات</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>بەردەست نییە کاتێک VM ێک خاوەنی GPU یە</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>چاوەڕوانی کرداری VM</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>بەرنامە کار دەکات · ئامادەیە بۆ بەردەوامبوون</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>ئامادەیە بۆ کارپێکردن</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>ئامادەیە بۆ بەردەوامبوون · گواستنەوەی GPU چالاکە</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>ئامادەیە بۆ پەیوەستبوون · گواستنەوەی GPU چالاکە</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>GPU تەرخانکرا · چاوەڕوانی میوان</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>VM وەستاوە</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>بەرنامە هەڵبژێردراوەکە چیتر بەردەست نییە. تکایە دووبارە هەڵیبژێرەوە.</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>بەرنامە کاراکە گۆڕاوە. پێش هەوڵدانەوە لیستی بەرنامەکان بپشکنە.</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>بەرنامە هەڵبژێردراوەکە گۆڕاوە یان چیتر ئامادە نییە بۆ کارپێکردن. تکایە دووبارە هەڵیبژێرەوە.</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>وادیارە ئەم کۆمپیوتەرە هیچ بەرنامەیەکی نییە یان هەندێک بەرنامە شاراونەتەوە</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>هەموو بەرنامەکان / لەگەڵ شاراوەکان</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>بەرنامە و ئامێرە خەیاڵییەکانت</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>%1 تۆمار پیشان دراون</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>دڵنیایت دەتەوێت لە %1 دەربچیت؟ هەر پێشکەوتنێکی پاشەکەوتنەکراو لەدەست دەچێت.</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>کرداری بەرنامە بەردەست نییە</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>ئەم بەرنامەیە VM نییە و ناتوانرێت وەک VM دەست پێبکرێت.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>کۆمپیوتەر</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>ناسنامەی VM بەردەست نییە. پێش وەستاندنی، لیستی VM نوێ بکەرەوە.</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>ناتوانرێت پەنجەرەی دەستپێکردنەوە بکرێتەوە. تکایە Corvantis Client نوێ بکەرەوە یان دووبارە دایبمەزرێنەوە.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>ناونیشانی خانەخوێ نەزانراوە. خانەخوێ نوێ بکەرەوە و دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>وەستاندنی VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>وەستاندنی بەزۆری VM</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>ئامادەکردنی گواستنەوەی GPU</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>%1 بەبێ GPU ی گوازراوە کار دەکات. ئامادەکردنی VM ەکە دووبارە دەستی پێدەکاتەوە و لەوانەیە پەخشی خانەخوێ بپچڕێنێت. سەرەتا کارەکەت پاشەکەوت بکە. بەردەوام دەبیت؟</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>%1 بەزۆر بوەستێنرێت؟ ئەمە یەکسەر VM ەکە دەکوژێنێتەوە بەبێ کوژاندنەوەی ڕێکوپێک، وەک دەرهێنانی وایەری کارەبا. کاری پاشەکەوتنەکراو لەدەست دەچێت. بەردەوام دەبیت؟</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>%1 بوەستێنرێت؟ لەوانەیە هەر کارێکی پاشەکەوتنەکراو لەم VM ەدا لەدەست بچێت.</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>هەڵەی VM</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>هیچ زانیارییەکی چوونەژوورەوە پاشەکەوت نەکراوە</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>هیچ زانیارییەکی چوونەژوورەوەی Sunshine بۆ ئەم خانەخوێیە پاشەکەوت نەکراوە. تکایە لە ڕێکخستنەکان «بەڕێوەبردنی زانیاریی چوونەژوورەوە» بەکاربهێنە بۆ هەڵگرتنی ناوی بەکارهێنەر و تێپەڕەوشە، پاشان دووبارە هەوڵ بدەرەوە.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>ڕێکخستنەکانی دەنگ</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>ڕێکخستنی دەنگ</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ستیریۆ</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>دەنگی دەوروبەری 5.1</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>دەنگی دەوروبەری 7.1</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>بێدەنگکردنی بڵندگۆکانی کۆمپیوتەری خانەخوێ لە کاتی پەخشدا</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>دەبێت هەر یارییەکی ئێستا بەردەوام دووبارە دەست پێبکەیتەوە تا ئەم ڕێکخستنە کاریگەر بێت</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>بێدەنگکردنی پەخشی دەنگ کاتێک Corvantis Client پەنجەرەی چالاک نییە</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>دەنگی Corvantis Client بێدەنگ دەکات کاتێک بە Alt+Tab لە پەخش دەردەچیت یان کلیک لە پەنجەرەیەکی تر دەکەیت.</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>جووتکردنی خۆکار</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>بچۆ ژوورەوە بۆ دەستپێکردن و جووتکردنی کۆمپیوتەری یارییەکەت</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>ناوی بەکارهێنەر یان ناسێنەر</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>تێپەڕەوشە یان تۆکنی نهێنی</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>پاشەکەوتکردنی زانیاریی چوونەژوورەوە بۆ جاری داهاتوو</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>دەستپێکردن و جووتکردن</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
</context>
<context>
    <name>AutoPairFlow</name>
    <message>
        <source>Gaming PC</source>
        <translation>کۆمپیوتەری یاری</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>هەڵەیەک ڕوویدا – سەیری پەیامەکە بکە…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>تکایە هەم ناوی بەکارهێنەر و هەم تێپەڕەوشە بنووسە.</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>هەوڵدانەوەی چوونەژوورەوەی Corvantis…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>ناسینەوەی API (پانێڵی کۆنترۆڵی سەرهێڵ)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>زانیاریی جووتکردنی Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>ناسینەوە بۆ کوژاندنەوە</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>زانیاریی چوونەژوورەوە بۆ %1 پاشەکەوت کرا</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>جووتکرا، بەڵام پاشەکەوتکردنی %1 سەرکەوتوو نەبوو. ڕێکخستنەکانی هەڵگرتنی زانیاریی چوونەژوورەوە بپشکنە.</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>کاتی جووتکردن تەواو بوو لەکاتێکدا خانەخوێی Corvantis هێشتا دەستی پێدەکرد. تکایە چەند چرکەیەک چاوەڕێ بکە و دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>کۆمپیوتەری یاری سەرهێڵە – جووتکردن بەردەوامە…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>جووتکرا، بەڵام زانیاریی چوونەژوورەوە پاشەکەوت نەکرا. بۆ هەوڵدانەوە «بەڕێوەبردنی زانیاریی چوونەژوورەوە» بەکاربهێنە.</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>زانیاریی چوونەژوورەوەی Corvantis پێویستە – %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>زانیاریی چوونەژوورەوەی Corvantis پێویستە</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>ناوی بەکارهێنەری Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>تێپەڕەوشەی Corvantis</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>هەوڵدانەوە</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
</context>
<context>
    <name>BasicSettingsGroup</name>
    <message>
        <source>Basic Settings</source>
        <translation>ڕێکخستنە بنەڕەتییەکان</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>ڕوونی و FPS</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>ئەمانە بەهای پەخشی دەستیی جێگیرن. ئامادەکراوە دۆزراوەکان قەبارەی پیکسڵی هەر شاشەیەک پیشان دەدەن؛ بەدوای پەنجەرەدا ناچن. بۆ گونجاندنی خۆکار لەسەر ئەو شاشەیەی پەخشی لێ دەست پێدەکەیت، پێڕستی «ڕێکخستنی شاشە»ی کۆمپیوتەرەکە بەکاربهێنە.</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>دانانی بەهای زۆر بەرز بۆ کۆمپیوتەر یان پەیوەندیی تۆڕەکەت لەوانەیە ببێتە هۆی دواکەوتن، پچڕپچڕی یان هەڵە. پشتگیریی دیکۆدەر لە کاتی دەستپێکردنی پەخش لەسەر شاشەی هەڵبژێردراو دەپشکنرێت.</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>ڕەسەن: %1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>ڕەسەن (بەبێ نۆچ): %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>تایبەت</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>تایبەت (%1 FPS)</translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation>ڕێژەی بیتی ڤیدیۆ:</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>ڕێژەی بیتی ڤیدیۆ: %1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>لە پەیوەندییە خاوەکاندا ڕێژەی بیت کەم بکەرەوە. بۆ باشترکردنی کوالیتیی وێنە ڕێژەی بیت بەرز بکەرەوە.</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>بەکارهێنانی بنەڕەت (%1 Mbps)</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>دۆخی پیشاندان</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>پڕشاشە بە گشتی باشترین کارایی دەدات، بەڵام پەنجەرەی بێ چوارچێوە لەوانەیە لەگەڵ تایبەتمەندییەکانی وەک macOS Spaces، Alt+Tab، ئامرازەکانی وێنەگرتنی شاشە، چینەکانی سەر شاشە و هتد باشتر کار بکات.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>پڕشاشە</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>پەنجەرەی بێ چوارچێوە</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>پەنجەرەیی</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(پێشنیارکراو)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>ناچالاککردنی V-Sync دواکەوتنی نیشاندانی کەمتر لە فرەیمێک ڕێگەپێدەدات، بەڵام لەوانەیە دڕانی بینراوی وێنە پیشان بدات</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>ڕێکخستنی ڕیتمی فرەیم</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>ڕێکخستنی ڕیتمی فرەیم پچڕپچڕیی وورد کەم دەکاتەوە بە دواخستنی ئەو فرەیمانەی زۆر زوو دێن</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>ڕوونییە تایبەتەکان بە فەرمی لەلایەن GeForce Experience ەوە پشتگیری ناکرێن، بۆیە ڕوونیی شاشەی خانەخوێکەت دانانێت. دەبێت لە کاتی یاریدا بە دەستی دایبنێیت.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>ڕوونییەک کە لەلایەن کلاینت یان کۆمپیوتەری خانەخوێوە پشتگیری نەکرێت لەوانەیە ببێتە هۆی هەڵەی پەخش.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>ڕوونییەکی تایبەت بنووسە:</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>ڕێژەی فرەیمی تایبەت بنووسە:</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>یارییە وێبییەکان بکە</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>پەیوەستبوون بە کۆمپیوتەری یاری</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>وەستاندن</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>لابردن</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>کوژاندنەوەی بەزۆری ئەم کۆمپیوتەرە یارییە (پشتڕاستکردنەوە پێویستە).</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>لابردنی ئەم ئاگادارکردنەوەیە.</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>%1خ %2چ ماوە</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>لە پاشبنەمادا دەست پێدەکات</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>ئامادەکاری بۆ دەستپێکردنی %1…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>ئەم کۆمپیوتەرە لابرا. کۆمپیوتەرێک هەڵبژێرە بۆ دەستپێکردنەوە.</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>%1 ئامادەیە بۆ پەیوەستبوون. هەر کاتێک ویستت یارییەکەت تەواو بکە.</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>%1 چیتر سەرهێڵ نییە. بگەڕێوە بۆ کۆمپیوتەرە یارییەکان بۆ پشکنینی دۆخەکەی.</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>%1 سەرهێڵە، بەڵام وەشانی ڕاژەکاری پەخشەکەی پشتگیری ناکرێت.</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>%1 دەست پێدەکات — لەم ماوەیەدا یارییەکی وێبی بکە.</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>هەژماری هەڵکردنەکەت بنووسە بۆ دەستپێکردنی %1.</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>%1 وەڵام دەداتەوە. پشکنینی خزمەتگوزاریی پەخش…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>چاودێریی دەستپێکردن وەستا. پێش پەیوەستبوون دۆخی کۆمپیوتەرەکە بپشکنە.</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>ئامادەکردنی کوژاندنەوەی بەزۆر بۆ %1…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>خزمەتگوزاریی پەخش هێشتا ئامادە نییە. کۆمپیوتەرەکە بپشکنە و دووبارە هەوڵ بدەرەوە.</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>کامێرا کوژاوەتەوە.</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>کامێرا هەڵبژێردراوەکە بەردەست نییە. لە ڕێکخستنەکان کامێرایەک هەڵبژێرە.</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>هیچ کامێرایەکی ناوخۆیی نەدۆزرایەوە.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>دەستپێکردنی کامێرا…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>ئەم کامێرایە ڕوونی/ڕێژەی فرەیمی هەڵبژێردراو پێشکەش ناکات. دۆخێکی پشتگیریکراو هەڵبژێرە.</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>دەستگەیشتن بە کامێرا سەرکەوتوو نەبوو. مۆڵەتەکان بپشکنە و بزانە بەرنامەیەکی تر بەکاری دەهێنێت یان نا.</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>پەیوەندیی کامێرا پچڕا یان دەستگەیشتن پێی هەڵوەشێنرایەوە.</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>کامێرا بەردەست نییە. گواستنەوەی کامێرا لەسەر خانەخوێی Linux چالاک بکە و دووبارە پەیوەست ببەوە.</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>ئەم خانەخوێیە دۆخی کامێرای هەڵبژێردراو پێشکەش ناکات.</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 گۆڕینی ڕێگای گواستنەوەی کامێرا…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>کامێرا چالاکە - %1x%2، تا %3 FPS · %4 - Ctrl+Alt+Shift+B: کوژاندنەوە</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>گرتن یان بارکردنی کامێرا لە پێشکەوتن وەستا.</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>دانیشتنی کامێرا ڕێکنەخرا.</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>کامێرای بنەڕەت</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>گرتنی کامێرا لەگەڵ ڕوونی یان فۆرماتی هەڵبژێردراو ناگونجێت.</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>فرەیمی کامێرا لە سنووری دۆخی هەڵبژێردراو تێدەپەڕێت.</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>کۆدکردنی کامێرا سەرکەوتوو نەبوو.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>کۆدکردنی ڕەقەکاڵای کامێرا سەرکەوتوو نەبوو.</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>دەرچەی چاوەڕواننەکراو لە کۆدکەری کامێرا.</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>کامێرای پەستێنراو دەستی پێنەکرد.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>گواستنەوەی کامێرا (خانەخوێی Linux)</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>کامێرای پاشەکەوتکراو (بۆ بینین نوێی بکەرەوە)</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>کامێرای بنەڕەت</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>نوێکردنەوەی کامێراکان</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>لە کاتی پەخشدا، Ctrl+Alt+Shift+B دابگرە بۆ هەڵکردن یان کوژاندنەوەی کامێرا. لە هەموو دانیشتنێکدا بە کوژاوەیی دەست پێدەکات. Qt 6.4+ Multimedia و کامێرایەکی خەیاڵیی ڕێکخراو لەسەر خانەخوێی Linux پێویستە. ئەگەر بەردەست بێت پەخشی H.264/H.265 ی کامێرا بەکاردەهێنێت، ئەگەرنا H.264 ی ڕەقەکاڵا، پاشان گونجانی JPEG. دۆخی کامێرا ڕێگا هەڵبژێردراوەکە پیشان دەدات. دۆخە بەرزترەکان توانای گونجاوی کامێرا و بڕی گواستنەوەی پێویستی کلاینت، خانەخوێ و تۆڕیان پێویستە.</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>ڕوونی و ڕێژەی فرەیمی کامێرا</translation>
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
        <translation>بەردەست نییە</translation>
    </message>
    <message>
        <source>The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.</source>
        <translation>پێش کارپێکردنی ئەم بەرنامەیە لە دۆخی Bare Metal، دەبێت خانەخوێ بکوژێنرێتەوە. دوای کوژاندنەوە، ٦ خولەک چاوەڕێ بکە پێش ئەوەی خانەخوێی Bare Metal دووبارە دەستپێبکەیتەوە.</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>بەردەوامبوونی یاری</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>دەرچوون لە یاری</translation>
    </message>
</context>
<context>
    <name>ClassicPcGrid</name>
    <message>
        <source>WEB</source>
        <translation>وێب</translation>
    </message>
</context>
<context>
    <name>CliHost</name>
    <message>
        <source>Failed to connect to %1</source>
        <translation>پەیوەستبوون بە %1 سەرکەوتوو نەبوو</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>کۆمپیوتەری %1 جووت نەکراوە. تکایە پێش وەرگرتنی لیستی یارییەکان Corvantis Client بکەرەوە بۆ جووتکردن.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>دامەزراندنی پەیوەندی بە کۆمپیوتەرەکەوە...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>جووتکردن... تکایە &apos;%1&apos; لەسەر %2 بنووسە.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>جووتکردن بە سەرکەوتوویی تەواو بوو</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 پێشتر جووت کراوە</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>%1، کۆمپیوتەرەکەی سەر ناونیشانی %2، وەک کۆمپیوتەرێکی سەربەخۆ جووت کرا: کۆمپیوتەرێکی جیاوازە لە %3، کە وەک خۆی هێڵدرایەوە. ئەگەر %3 نەماوە، لە Corvantis Client بیسڕەوە.</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>دامەزراندنی پەیوەندی بە کۆمپیوتەرەکەوە...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>دەرچوون لە بەرنامە...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>بەرنامەی %1 نەدۆزرایەوە</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>دامەزراندنی پەیوەندی بە کۆمپیوتەرەکەوە...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>بارکردنی لیستی بەرنامەکان...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>دڵنیایت دەتەوێت لە %1 دەربچیت؟ هەر پێشکەوتنێکی پاشەکەوتنەکراو لەدەست دەچێت.</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>کۆمپیوتەری %1 جووت نەکراوە. تکایە پێش پەخشکردن Corvantis Client بکەرەوە بۆ جووتکردن.</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>دەرچوون لە بەرنامە سەرکەوتوو نەبوو، هۆکار: %1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>ناسنامەی %1 گۆڕاوە: چیتر ئەو بڕوانامەیە پیشان نادات کە لەگەڵیدا جووت کرابوو. ئەگەر دووبارە دامەزرێنرابێتەوە، بە &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; دووبارە جووتی بکە و ئەو PIN ـە لەسەر خانەخوێ بنووسە؛ ئەگەرنا لە Corvantis Client بیسڕەوە.</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>%1 لەسەر ناونیشانی %2 وەڵام ناداتەوە: کۆمپیوتەرەکەی ئەوێ %3 ـە، کە کۆمپیوتەرێکی تری لیستەکەتە. ئەگەر %1 نەماوە، لە Corvantis Client بیسڕەوە.</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>%1 ئێستا بە ناسنامەیەک وەڵام دەداتەوە کە ناتوانرێت وەک ناو بۆ ئەو زانیاریانە بەکاربهێنرێت کە ئەم بەرنامەیە دەربارەی هەڵیدەگرێت، بۆیە تۆمارەکەی وەک خۆی هێڵدرایەوە.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>کۆمپیوتەرەکەی سەر ناونیشانی %1 بە ناسنامەی %2 وەڵام دەداتەوە، کە کۆمپیوتەرێکی تری لیستەکەتە، بۆیە زیاد نەکرا و %2 وەک خۆی هێڵدرایەوە. هەر کۆمپیوتەرێک پێویستی بە ناسنامەی تایبەتی خۆی هەیە: نەرمەکاڵای خانەخوێ لەسەر کۆمپیوتەرەکەی سەر ناونیشانی %1 بپشکنە، پاشان دووبارە جووتی بکە.</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>%1 ئێستا بە ناسنامەی %2 وەڵام دەداتەوە، کە کۆمپیوتەرێکی تری لیستەکەتە، بۆیە هەردوو تۆمارەکە وەک خۆیان هێڵدرانەوە. هەر کۆمپیوتەرێک پێویستی بە ناسنامەی تایبەتی خۆی هەیە: نەرمەکاڵای خانەخوێ لەسەر %1 بپشکنە، پاشان دووبارە جووتی بکە.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>کۆمپیوتەرەکەی سەر ناونیشانی %1 بە ناسنامەی %2 وەڵام دەداتەوە، بەڵام کۆمپیوتەرێکی ترە، بۆیە هیچ شتێکی جووت نەکرا و %2 وەک خۆی هێڵدرایەوە. هەر کۆمپیوتەرێک پێویستی بە ناسنامەی تایبەتی خۆی هەیە: نەرمەکاڵای خانەخوێ لەسەر کۆمپیوتەرەکەی سەر ناونیشانی %1 بپشکنە، پاشان دووبارە جووتی بکە.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>نەزانراو</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>سەرهێڵ</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>دەرهێڵ</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>جووتکراو</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>جووتنەکراو</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>ناو: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>دۆخ: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>ناونیشانی چالاک: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>ناونیشانی ناوخۆیی: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>ناونیشانی دوور: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>ناونیشانی IPv6: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>ناونیشانی دەستی: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>ناونیشانی MAC: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>دۆخی جووتبوون: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ناسێنەری یاریی کارا: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>دەروازەی HTTPS: %1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>ناتوانرێت کوژاندنەوەی سیستەم دەست پێبکرێت.</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>هەڵبژاردنی کۆمپیوتەر نادروستە.</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>ئەم کۆمپیوتەرە ئێستا دەرهێڵە.</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>کوژاندنەوەی خانەخوێ بۆ ئەم کۆمپیوتەرە پشتگیری ناکرێت.</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>هیچ ناونیشانێکی گەیشتنی بۆ ئەم کۆمپیوتەرە بەردەست نییە.</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>بڕوانامەی خانەخوێ نییە. سەرەتا لەگەڵ ئەم کۆمپیوتەرە جووت ببە، پاشان دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>کوژاندنەوەی خانەخوێ پێویستی بە زانیاریی چوونەژوورەوەی پاشەکەوتکراوی Sunshine هەیە بۆ ئەم کۆمپیوتەرە. «بەڕێوەبردنی زانیاریی چوونەژوورەوە» بەکاربهێنە بۆ هەڵگرتنیان و دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>کوژاندنەوە پشتڕاست نەکرایەوە: %1 وەڵامی نەدایەوە. لەوانەیە پێشتر کوژابێتەوە، یان لەم تۆڕەوە ناگەیشتنی بێت.</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>ناسنامە گۆڕا</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>ناکۆکیی ناسنامە</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Username</source>
        <translation>ناوی بەکارهێنەر</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>تێپەڕەوشە</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>پاشەکەوتکردن</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>پاشەکەوت دەکرێت…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>سڕینەوە</translation>
    </message>
</context>
<context>
    <name>CustomValueDialog</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>ژمارەیەکی تەواو لە %1 تا %2 بنووسە.</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>دڵنیایت دەتەوێت &apos;%1&apos; لاببەیت؟</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>ئەم کۆمپیوتەرە لە %1 دایە (%2).</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>ئەم کۆمپیوتەرە چیتر بەردەست نییە. هەڵیبوەشێنەوە و دووبارە هەڵیبژێرەوە.</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>ڕێکخستنی شاشە بۆ ئەم ئامێرە کلاینتە و ئەم کۆمپیوتەرە هەڵبژێرە. گونجاندنی خۆکار ئەو شاشەیە بەکاردەهێنێت کە پەخشی لێ دەست پێدەکەیت، بە 60 Hz / 60 FPS. پێش هەر پەخشێک دووبارە دەپشکنرێتەوە، هەرگیز لە کاتی یاریکردندا نا.</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>ئەمە بەرنامەیەکی VM ی پرۆکسیکراوە. بۆ گونجاندنی خۆکاری شاشەکەی، لەگەڵ تۆماری خانەخوێی خودی VM ەکە جووت ببە و لەوێ «ڕێکخستنی شاشە» بەکاربهێنە. شاشەی کۆمپیوتەری یاریی فیزیکی ناگۆڕدرێت. بۆ ئەم پەیوەندییە، شاشەی میوان و ڕوونیی کلاینت بە دەستی ڕێکبخە.</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>شاشەی ئێستا بە دۆخی پیکسڵی ڕەسەن نەناسرایەوە. پەیوەندیی شاشە بپشکنە و دووبارە خۆکار تاقی بکەرەوە، یان دەستی هەڵبژێرە.</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>ڕێکخستنی دەستی ڕوونی و FPS ی ڕێکخستنەکانی کلاینت دەهێڵێتەوە. لەسەر خانەخوێ، ڕێکخستنەکانی شاشەی سیستەمی کارپێکەر بکەرەوە، شاشەی پەخش هەڵبژێرە (VDD لە Windows) و هەمان ڕوونی دابنێ. بە 60 Hz و 60 FPS دەست پێبکە. دەتوانیت دواتر لە پێڕستی «ڕێکخستنی شاشە»ی کۆمپیوتەرەکە ئەم هەڵبژاردنە بگۆڕیت.</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>ڕێکخستنە دەستییەکانی پەخشەکەت بەکاردەهێنرێن.</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>پشکنینی کۆمپیوتەری هەڵبژێردراو پێش جێبەجێکردنی %1 × %2 بە 60 Hz…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>خانەخوێ پشتگیریی ڕوونیی %1 × %2 ی شاشەکەت بە 60 Hz ناکات. ڕوونییەکی پشتگیریکراو لە خوارەوە هەڵبژێرە (نزیکترین ڕێژەی لا یەکەم)، یان هەردوو لا بە دەستی لە ڕێکخستنەکانی شاشە و ڕێکخستنەکانی کلاینت دابنێ.</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>کلاینت و خانەخوێ لەسەر %1 × %2 بە 60 Hz / 60 FPS گونجێنران.</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>شاشەی کلاینت گۆڕا لەکاتێکدا داواکاریی خانەخوێ چاوەڕوان بوو. لەوانەیە دۆخی خانەخوێ پێشتر گۆڕابێت. بیپشکنە یان بۆ ئەو شاشەیەی لە سەرەوە پیشان دراوە دووبارە خۆکار تاقی بکەرەوە.</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>شاشەی کلاینت گۆڕا. گونجاندنی خۆکار ئەو شاشەیە بەکاردەهێنێت کە لە سەرەوە پیشان دراوە؛ دووبارە هەوڵ بدەرەوە بۆ پشکنینی دۆخە پشتگیریکراوەکانی.</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>پەیوەندییەکی جووتکراو و بڕوانامە-پشتڕاستکراوەی خانەخوێ پێویستە. پێش بەکارهێنانی گونجاندنی خۆکار لەگەڵ ئەم کۆمپیوتەرە جووت ببە.</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>جێبەجێکردن و پشتڕاستکردنەوەی دۆخی شاشەی خانەخوێ…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>پشکنینی دۆخە پشتگیریکراوەکان لەسەر شاشەی هەڵبژێردراوی خانەخوێ…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>گۆڕینی شاشە پشتڕاست نەکرایەوە. لەوانەیە پێشتر جێبەجێ کرابێت. پێش هەوڵدانەوە ڕێکخستنەکانی شاشەی خانەخوێ بپشکنە، یان بە ڕێکخستنی دەستیی کلاینت بەردەوام بە.</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>ئەم خانەخوێیە لیستێکی پشتڕاستکراوەی دۆخەکانی شاشەی نەدا. بۆ خانەخوێیەک نوێی بکەرەوە کە پشتگیریی گونجاندنی شاشە بکات، یان ڕێکخستنی دەستی بەکاربهێنە: شاشەی پەخش لە ڕێکخستنەکانی شاشەی خانەخوێ هەڵبژێرە، پاشان هەمان ڕوونی و 60 FPS لە ڕێکخستنەکانی کلاینت دابنێ.</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>ئەم خانەخوێیە لیستێکی گونجاوی دۆخەکانی شاشەی نەدا. خانەخوێ بۆ وەشانێک نوێ بکەرەوە کە پشتگیریی گونجاندنی شاشە بکات، یان ڕێکخستنی دەستی بەکاربهێنە: شاشەی پەخش لە ڕێکخستنەکانی شاشەی خانەخوێ هەڵبژێرە، پاشان هەمان ڕوونی و 60 FPS لە ڕێکخستنەکانی کلاینت دابنێ.</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>وەڵامی شاشە لەگەڵ خانەخوێی هەڵبژێردراو ناگونجێت. هیچ پەخشێک خۆکارانە دەست پێناکات.</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>خانەخوێ نەیتوانی ئەم شاشەیە بگونجێنێت. ڕێکخستنی دەستی بەکاربهێنە یان کاتێک بەتاڵە دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>کۆنترۆڵی خۆکاری شاشە بەردەست نییە. شاشەی خانەخوێ و ڕوونیی کلاینت بە دەستی ڕێکبخە.</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>خانەخوێ زانیاریی ناسینەوەی شاشەی ناتەواوی گەڕاندەوە. ڕێکخستنی دەستی بەکاربهێنە.</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>خانەخوێ ڕوونی و ڕێژەی نوێبوونەوەی داواکراوی پشتڕاست نەکردەوە. ڕێکخستنەکانی شاشەکەی بە دەستی بپشکنە.</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>خانەخوێ لیستێکی نادروستی دۆخەکانی گەڕاندەوە.</translation>
    </message>
    <message>
        <source>%1 × %2 at 60 Hz</source>
        <translation>%1 × %2 بە 60 Hz</translation>
    </message>
</context>
<context>
    <name>DisplayMatchDialog</name>
    <message>
        <source>Display Setup</source>
        <translation>ڕێکخستنی شاشە</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>شاشەی %1: %2 × %3 پیکسڵی ڕەسەن. بنەڕەتی خۆکار: 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>شاشەی %1: دۆخی پیکسڵی ڕەسەن بەردەست نییە. ڕێکخستنی دەستی بەکاربهێنە یان دوای پشکنینی پەیوەندیی شاشە دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>بۆ ئەم شاشە و کۆمپیوتەرە لەبیری بکە</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>لەوانەیە شاشەی خانەخوێ بۆ ماوەیەکی کورت ڕەش ببێت. هەڵوەشاندنەوە ئێستا ناتوانێت گۆڕینی دۆخێک بگەڕێنێتەوە کە خانەخوێ پێشتر قبووڵی کردووە.</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>گونجاندنی خۆکار (پێشنیارکراو)</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>ڕێکخستنی دەستی</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>بەکارهێنانی ڕوونیی پشتگیریکراوی هەڵبژێردراو</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>بەکارهێنانی ڕێکخستنی دەستی بۆ ئەم کۆمپیوتەرە</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>دووبارە تاقیکردنەوەی گونجاندنی خۆکار</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
</context>
<context>
    <name>FileTransferManager</name>
    <message>
        <source>Cannot clear local download state; restore its destination access first.</source>
        <translation>ناتوانرێت دۆخی داگرتنی ناوخۆیی بسڕدرێتەوە؛ سەرەتا دەستگەیشتن بە شوێنی مەبەستەکەی بگەڕێنەوە.</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>ناتوانرێت مێژووی پاشەکەوتکراوی گواستنەوەکان بسڕدرێتەوە.</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>سنووری ڕیزی گواستنەوە</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>هیچ مێژوویەکی ناچالاک نییە بۆ سڕینەوە. گواستنەوە کاراکان و ڕیزکراوەکان دەمێننەوە.</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>ناتوانرێت مەبەستی سڕینەوەی مێژوو پاشەکەوت بکرێت. پێش سڕینەوە دەستگەیشتن بە بیرگەی کلاینت بگەڕێنەوە.</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>%1 تۆماری ناچالاک سڕانەوە. گواستنەوە کاراکان و ڕیزکراوەکان بەردەوامن؛ فایلە تەواوبووەکان دەمێننەوە.</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>پێداچوونەوە: %1 فایلی نوێ، %2 لەبەرگرتنەوەی «هەردووکیان بهێڵەوە»، %3 تێپەڕاندن، %4 جێگرتنەوە، %5 فۆڵدەر.</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>ناسنامەی خانەخوێ یان جووتبوون گۆڕاوە. دووبارە خانەخوێی مەبەست هەڵبژێرەوە.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>کلاینت داخرا. دانیشتنە هەڵگیراوەکانی خانەخوێ خۆکارانە بەسەردەچن.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>گەیشتە سنووری ڕیزی گواستنەوە. پێش زیادکردنی زیاتر تۆمارە تەواوبووەکان بسڕەوە.</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>خانەخوێی هەڵبژێردراو بەردەست نییە یان چیتر جووت نەکراوە.</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>خانەخوێی هەڵبژێردراو گۆڕا لەکاتی پێدانی دەستگەیشتن بە فایلەکان. دووبارە هەڵیبژێرەوە.</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>هەڵبژاردنی فایل</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>خانەخوێ بەردەست نییە یان جووت نەکراوە.</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>خوێندنەوەی فۆڵدەری ڕێپێدراوی خانەخوێ…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>ناسنامەی خانەخوێ گۆڕا؛ پێش داگرتن نوێی بکەرەوە.</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>فۆڵدەرێکی مەبەستی ناوخۆیی هەبوو هەڵبژێرە.</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>%1 تۆمار. %2 تۆماری پشتگیرینەکراو لابران.</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>لاپەڕەیەک لە تۆمارەکان پیشان دەدرێت؛ بۆ بەردەوامبوون «دواتر» بەکاربهێنە.</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>ناسنامەی خانەخوێ لە کاتی هەڵبژاردنی فۆڵدەردا گۆڕا.</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>فۆڵدەرەکە ناتەواوە یان لە سنوورەکان تێدەپەڕێت؛ فایلە پشتگیریکراوەکان یەک بە یەک هەڵبژێرە.</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>مانیفێستی فۆڵدەری خانەخوێ نادروستە یان گوازراوە نییە.</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>ناتوانرێت پلانی تەواوی داگرتن پاشەکەوت بکرێت. بیرگە بگەڕێنەوە و کلاینت دووبارە دەست پێبکەرەوە.</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>داگرتنی فۆڵدەرەکان خرانە ڕیزەوە.</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>چاوەڕوانی هەڵوەشاندنەوەی داتای هەڵگیراوی خانەخوێ…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>لە ناوخۆدا هەڵوەشێنرایەوە. هەر دانیشتنێکی پشتڕاستنەکراوەی خانەخوێ خۆکارانە بەسەردەچێت.</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>پێش بارکردن ڕاگیرا.</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>هەوڵدانەوەی هەڵوەشاندنەوەی چاوەڕوان…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>چاوەڕوانی بەردەوامبوون…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>ناتوانرێت بەردەوام بێت: خانەخوێ بەردەست نییە یان جووتبوون گۆڕاوە.</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>ناسنامەی خانەخوێ گۆڕا؛ فایلەکانی خانەخوێ نوێ بکەرەوە.</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>ناتوانرێت هەوڵ بدرێتەوە: خانەخوێ بەردەست نییە یان جووتبوون گۆڕاوە. دووبارە خانەخوێی مەبەست هەڵبژێرەوە.</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>شوێنی سەرچاوە نوێ کرایەوە. بەردەوامبوون ناوەڕۆکی ڕەسەن پشتڕاست دەکاتەوە.</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>دەستگەیشتن بە فۆڵدەر نوێ کرایەوە. بەردەوامبوون ئەو فایلانە پشتڕاست دەکاتەوە کە پێشتر دەستیان پێکردبوو.</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>دەستگەیشتن بە شوێنی مەبەست نوێ کرایەوە. بەردەوامبوون پێش بەردەوامی ناوچەی ئامادەکاریی ڕەسەن، خاوەندارێتیی فۆڵدەر و ناوەڕۆک پشتڕاست دەکاتەوە.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>ناتوانرێت دۆخی گەڕاندنەوەی گواستنەوە پاشەکەوت بکرێت. بیرگەی ناوخۆیی و مۆڵەتەکان بگەڕێنەوە، پاشان کلاینت دووبارە دەست پێبکەرەوە.</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>ناتوانرێت فۆڵدەری مێژووی گواستنەوە دروست بکرێت.</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>ناتوانرێت مێژووی گواستنەوە قفڵ بکرێت؛ لەوانەیە کلاینتێکی تر بەکاری بهێنێت.</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>ناتوانرێت قفڵی مێژووی گواستنەوە بکرێتەوە.</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>ناتوانرێت پاککردنەوەی چاوەڕوانی مێژوو بخوێنرێتەوە.</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>پاککردنەوەی چاوەڕوانی مێژوو نادروستە؛ داتای گەڕاندنەوەکەی بپارێزە.</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>ناسنامەی گواستنەوەی سڕاوە نادروستە.</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>ناتوانرێت پلانی فۆڵدەر بگەڕێنرێتەوە.</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>پلانی پاشەکەوتکراوی فۆڵدەر نادروستە.</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>ناسنامەی پلانی فۆڵدەر نادروستە.</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>ناتوانرێت پلانی فۆڵدەر بگەڕێنرێتەوە.</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>ناتوانرێت پلانی گەڕێنراوەی فۆڵدەر جێگیر بکرێت.</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>ڕیزی پاشەکەوتکراوی گواستنەوە لە سنوورەکەی تێدەپەڕێت.</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>هەڵوەشاندنەوە پچڕا. بەردەوامبوون هەڵوەشاندنەوەکە دووبارە دەکاتەوە، نەک بارکردنەکە.</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>نازانرێت بارکردنی پێشوو تەواو بووە یان نا. پێش هەوڵدانەوە شوێنی مەبەست بپشکنە.</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>گواستنەوە گەڕێنرایەوە. بەردەوام بە بۆ پشکنینی دەستگەیشتن بە خانەخوێ و سەرچاوە.</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>فۆڵدەرەکە ناوی فایلی پشتگیرینەکراو یان پارێزراوی تێدایە.</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>فۆڵدەرێک کە بەستەر یان فایلی تایبەتی تێدابێت پشتگیری ناکرێت.</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>فۆڵدەرەکە لە سنووری 4096 بڕگە، 32 ئاست یان درێژیی ڕێڕەو تێدەپەڕێت.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>گەیشتە سنووری ڕیزی گواستنەوە.</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>ناتوانرێت پلانی تەواوی فۆڵدەر پاشەکەوت بکرێت. هیچ داتایەکی فۆڵدەر نەنێردرا.</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>ناتوانرێت پاشەکەوتکردنی پلانی فۆڵدەر تەواو بکرێت.</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>ئەم فۆڵدەرە زۆر گەورەیە بۆ گواستنەوە بە یەکجار: %1 بڕگەکەی زیاتر لە %2 MiB دەگرن کە کلاینت دەتوانێت بۆ یەک فۆڵدەر تۆمار بکات. ژێرفۆڵدەرەکانی یەک بە یەک بگوازەرەوە.</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>گواستنەوەیەک زۆر گەورەیە بۆ پاشەکەوتکردن و دوای دەستپێکردنەوە ناگەڕێندرێتەوە.</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>هەندێک گواستنەوەی پاشەکەوتکراو نەخوێندرانەوە و پیشان نادرێن.</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>تەواوبوونی ناوخۆیی پشتڕاستکراو گەڕێنرایەوە.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>داگرتن هەڵوەشێنرایەوە.</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>فۆڵدەری ناوخۆیی دروست کرا.</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>فایلی ناوخۆیی هەبوو تێپەڕێنرا.</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>ئامادەکردنی وێنەیەکی نەگۆڕی داگرتن لە خانەخوێ…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>داگیرا و checksum پشتڕاست کرایەوە.</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>وێنەی داگرتن بەسەرچوو یان بەرەڵا کرا. فایلەکانی خانەخوێ نوێ بکەرەوە و داگرتنێکی نوێ هەڵبژێرە.</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>ناسنامەی وێنەی داگرتن گۆڕا.</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>پارچەی داگرتن نادروستە.</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>وەرگرتنی وێنەی پشتڕاستکراو…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>داگرتن پێشتر تەواو بووە و پشتڕاست کراوەتەوە.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>کلاینت داخرا. دانیشتنە هەڵگیراوەکانی خانەخوێ خۆکارانە بەسەردەچن.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>بارکردن…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>بارکردن بۆ خانەخوێیەکی کۆن؛ پشتڕاستکردنەوەی بیرگە بەردەست نییە.</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>خانەخوێ فایلەکە پاشەکەوت و پشتڕاست دەکاتەوە…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>کاتی گواستنەوە بەبێ پێشکەوتنی تۆڕ تەواو بوو.</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>بڕوانامەی خانەخوێ گۆڕا. خانەخوێ بپشکنە و دووبارە جووت ببە.</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>وەڵامی خانەخوێ زۆر گەورەیە.</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>ڕاگیرا. بەردەوامبوون ئۆفسێتی وەرگیراوی خانەخوێ دەپشکنێت.</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>لە ناوخۆدا هەڵوەشێنرایەوە؛ هەڵوەشاندنەوە لەسەر خانەخوێ پشتڕاست نەکرایەوە.</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>لە ناوخۆدا وەستێنرا؛ هەڵوەشاندنەوە لەسەر خانەخوێ پشتڕاست نەکرایەوە. داتای هەڵگیراو بەسەردەچێت.</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>هەڵوەشێنرایەوە. لەوانەیە خانەخوێ پێشتر ئەم فایلەی پاشەکەوت کردبێت؛ پێش هەوڵدانەوە بیپشکنە.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>هەڵوەشێنرایەوە.</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>نەتوانرا پەیوەندیی چەسپاوی خانەخوێ دابمەزرێت. پەیوەندی و جووتبوون بپشکنە.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>ناتوانرێت دۆخی گەڕاندنەوەی گواستنەوە پاشەکەوت بکرێت. پێش بەردەوامبوون بیرگەی ناوخۆیی بگەڕێنەوە و کلاینت دووبارە دەست پێبکەرەوە.</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>لە ناوخۆدا هەڵوەشێنرایەوە. داتای پشتڕاستنەکراوەی خانەخوێ بەسەردەچێت.</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>فایلەکە لە مەودای ژمێرەری بایتی پرۆتۆکۆڵ تێدەپەڕێت.</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>پشکنینی گواستنەوەی هەڵگیراوی خانەخوێ…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>ناتوانرێت فۆڵدەری هەڵبژێردراو بخوێنرێتەوە.</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>ناتوانرێت فایلی ئاسایی هەڵبژێردراو بخوێنرێتەوە.</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>پشکنینی ڕێکخستنەکانی بارکردنی خانەخوێ…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>بارکردنی فۆڵدەر پێویستی بە خانەخوێیەکی نوێکراوە هەیە.</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>خانەخوێ چیتر پشتگیریی ئەم دانیشتنی گواستنەوەیە ناکات. پێش دەستپێکردنەوە شوێنی مەبەست بپشکنە.</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>فۆڵدەری ڕێکخراوی خانەخوێ (خانەخوێی کۆن)</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>ئامادەکردنی checksum ی فایل…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>خانەخوێ داواکارییەکەی ڕەتکردەوە (%1): %2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>بارکردن سەرکەوتوو نەبوو (HTTP %1): %2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>خانەخوێ ڕێکخستنی دروستی بارکردنی نەگەڕاندەوە. جووتبوون بپشکنە و خانەخوێ نوێ بکەرەوە.</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>گواستنەوەی فایل لەسەر خانەخوێ ناچالاکە. لە ڕووکاری وێب چالاکی بکە و دووبارە دەست پێبکەرەوە.</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>فایلەکە لە سنووری قەبارەی بارکردنی خانەخوێ (%1 MiB) تێدەپەڕێت.</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>پێداچوونەوەی بارکردن و کۆنترۆڵی ناکۆکی پێویستیان بە خانەخوێیەکی نوێکراوە هەیە.</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>قەبارەی پارچەی خانەخوێ نادروستە.</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>خوێندنەوەی فایلی سەرچاوە سەرکەوتوو نەبوو.</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>فایلی سەرچاوە لە کاتی ئامادەکردنی بارکردندا گەورەتر بوو.</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>فایلی سەرچاوە لە کاتی ئامادەکردنی بارکردندا گۆڕا. دوای پاشەکەوتکردنی دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>ناوەڕۆکی سەرچاوە گۆڕا. فایلی ڕەسەن بگەڕێنەوە بۆ بەردەوامبوون، یان ئەم گواستنەوەیە هەڵبوەشێنەوە و دووبارە هەڵیبژێرەوە.</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>پێداچوونەوە: %1. چاوەڕوانی ڕەزامەندیی تۆیە.</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>ناتوانرێت پێداچوونەوە بە بارکردن بکرێت: %1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>دانیشتنی گواستنەوە بەسەرچوو یان خانەخوێ دووبارە دەستی پێکردەوە. پێش هەوڵدانەوە وەک بارکردنێکی نوێ شوێنی مەبەست بپشکنە.</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>وەڵامی دانیشتنی گواستنەوە نادروستە. بەردەوام بە بۆ پشکنینی دۆخی خانەخوێ.</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>میتاداتای فۆڵدەری خانەخوێ لەگەڵ بڕگەی هەڵبژێردراو ناگونجێت.</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>میتاداتای گواستنەوەی خانەخوێ لەگەڵ سەرچاوە ناگونجێت. هیچ داتایەکی تر نەنێردرا.</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>هەڵوەشێنرایەوە؛ خانەخوێ بارکردنە تەواونەبووەکەی لابرد.</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>فایلی هەبوو تێپەڕێنرا؛ هیچ جێگرتنەوەیەک نەکرا.</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>خانەخوێ ناوی فایلی پاشەکەوتکراوی نەگەڕاندەوە.</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>فۆڵدەر لەسەر خانەخوێ دروست کرا و تۆمار کرا.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>بارکرا و checksum پشتڕاست کرایەوە. وەسڵی تەواوبوونی خانەخوێ پشتڕاست کرایەوە.</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>گواستنەوەی خانەخوێ %1 ە. هەوڵدانەوە بارکردنێکی نوێ دەست پێدەکات.</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>دۆخی چاوەڕواننەکراوی دانیشتنی خانەخوێ. بەردەوام بە بۆ پشکنینی دۆخ.</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>ئۆفسێتی گواستنەوەی خانەخوێ نادروستە.</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>خانەخوێ وەرگرتنی پارچە تەواوەکەی پشتڕاست نەکردەوە. بەردەوام بە بۆ پشکنینی دۆخ.</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>پێش بەردەوامبوون فایلی سەرچاوەی ڕەسەن بگەڕێنەوە.</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>پشتڕاستکردنەوەی سەرچاوەی ڕەسەن پێش بەردەوامبوون…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>لە ناوخۆدا وەستێنرا؛ هەڵوەشاندنەوە لەسەر خانەخوێ پشتڕاست نەکرایەوە. دانیشتنە هەڵگیراوەکەی بەسەردەچێت.</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>گواستنەوە پچڕا: %1. بەردەوامبوون سەرەتا دۆخی خانەخوێ دەپشکنێت.</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>سەرچاوە گۆڕاوە یان چیتر ناخوێنرێتەوە. پێش بەردەوامبوون فایلی ڕەسەن بگەڕێنەوە.</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>ناتوانرێت فایلی سەرچاوە بخوێنرێتەوە. پێش بەردەوامبوون دەستگەیشتن بگەڕێنەوە.</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>خانەخوێ بارکردنەکەی ڕەتکردەوە.</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>خانەخوێ بارکردنێکی تەواوی پشتڕاست نەکردەوە. پێش هەوڵدانەوە شوێنی مەبەستەکەی بپشکنە.</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>checksum ی خانەخوێ ناگونجێت. پێش هەوڵدانەوە شوێنی مەبەست و سەرچاوە بپشکنە.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>بارکرا و checksum پشتڕاست کرایەوە.</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>بارکرا. خانەخوێی کۆن ناوەڕۆکی هەڵگیراو پشتڕاست ناکاتەوە؛ بۆ پشتڕاستکردنەوە خانەخوێ نوێ بکەرەوە.</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation> لەوانەیە خانەخوێ پێشتر فایلەکەی پاشەکەوت کردبێت؛ پێش هەوڵدانەوە بیپشکنە.</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>وەڵامی خانەخوێ دروست نییە</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>ئەم خانەخوێیە گواستنەوەی فایل پێشکەش ناکات. پێویستی بە Corvantis Host هەیە لەگەڵ گواستنەوەی فایلی چالاککراو لە ڕووکاری وێبەکەیدا.</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>خانەخوێ هیچ هۆیەکی نەدا</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>یارییە وێبییەکان</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>لێرە یاریی سادە بکە لەکاتێکدا کۆمپیوتەرەکەت دەست پێدەکات یان گەڕاندنەوەی GPU تەواو دەکات.</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>یارییە وێبییەکان بەردەست نین</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>گەڕان بەدوای یاریی داهاتووتدا</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>بارکردنی کتێبخانەی یارییەکان…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>دووبارە هەوڵ بدەرەوە</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>یاریی وێبی</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>یاری بکە</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>لەسەر ئەم ئامێرە کار دەکات</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>نیشاندەری وێب وەستا. یارییەکە دووبارە بکەرەوە بۆ هەوڵدانەوە.</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>لە کاتی چاوەڕوانیدا یارییەک بکە</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>ناونیشانی ئەم یارییە هەڵەیە یان نییە.</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>بزوێنەری وێب دانەمەزراوە. ڕێگای دامەزراندن هەڵبژێرە:</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>ئەم وەشانەی Corvantis Client پشتگیری یاری تێدا نییە.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>دادەمەزرێت...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>دامەزراندن لە ڕێگەی بەڕێوەبەری پاکێجەکانەوە</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>دادەمەزرێت... (لەوانەیە داوای وشەی نهێنیت لێ بکرێت)</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>دادەبەزێت...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>داگرتنی ژینگەی کارپێکردن (خۆکار)</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>ژینگەی کارپێکردنی یارییەکان دادەبەزێت...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>هەوڵدانەوە</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>%1 یاری بەردەستە</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ داخستنی یاری</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>نەتوانرا ئەم یارییە باربکرێت.</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>یارییەکە بار دەکرێت…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>نەتوانرا ئەم یارییە باربکرێت</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>گەڕانەوە بۆ یارییەکان</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>نەخشەکێشانی دەسکی یاری</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>ڕێکخستنەکانی دەسکی یاری</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>گۆڕینەوەی دوگمەکانی A/B و X/Y ی دەسکی یاری</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>ئەمە دەسکەکانی یاری دەگۆڕێت بۆ ڕێکخستنی دوگمەی شێوازی Nintendo</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>ناچارکردنی دەسکی یاریی #1 بە هەمیشە پەیوەستبوو</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>دەسکێکی یاری ناچار دەکات هەمیشە بە خانەخوێوە پەیوەست بمێنێت، تەنانەت ئەگەر هیچ دەسکێک بە ڕاستی بەم کۆمپیوتەرەوە نەبەسترابێت.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>تەنها کاتێک ئەم هەڵبژاردەیە چالاک بکە کە یارییەک پەخش دەکەیت کە پشتگیریی بەستنی دەسکی یاری دوای دەستپێکردن ناکات.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>چالاککردنی کۆنترۆڵی مشک بە دەسکی یاری بە داگرتنی دوگمەی &apos;Start&apos;</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>مامەڵەکردن لەگەڵ تێخستنی دەسکی یاری کاتێک Corvantis Client لە پاشبنەمادایە</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>ڕێگە بە Corvantis Client دەدات تێخستنی دەسکی یاری بگرێت تەنانەت ئەگەر پەنجەرەی چالاک نەبێت</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>ناردنی جۆیستیک و سووکان (پێشبینین)</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>فیدباکی هێزی ستاندەردی جۆیستیک/سووکان</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>نەخشەکردنی پێدالە سلایدەرە جیاکان بۆ بریک و بەنزین</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>بۆ تەوەرەکانی پێدالی DirectInput Slider 0/1: Slider 0 بۆ ABS_BRAKE ی Linux و Slider 1 بۆ ABS_GAS ی Linux نەخشە دەکات. کاتێک پێدالە جیاکانی PXN وەک سلایدەر دەردەکەون چالاکی بکە. دوای گۆڕینی ئەم ڕێکخستنە پەخشێکی نوێ دەست پێبکە.</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>خانەخوێی Linux ی گونجاو پێویستە. بۆ پەخشی داهاتوو جێبەجێ دەبێت. تەوەرە و دوگمەکان لەناو یارییەکەدا ببەستە. گونجانی ڕەقەکاڵا هێشتا تاقی دەکرێتەوە. دەستنیشانکردنەکانی خوارەوە دوایین نموونەی پەخش دەپارێزن.</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>دەستنیشانکردنی جۆیستیک و سووکان</translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation>هەناردەکردنی دەستنیشانکردنی ئامێر</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>Web Games</source>
        <translation>یارییە وێبییەکان</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>گەڕانەوە</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>یارییەکی خێرا هەڵبژێرە — کۆمپیوتەرەکەت لە پاشبنەمادا بەردەوام دەست پێدەکات.</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>نمایشی قورسی GPU</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>ئەم نمایشی WebGL/WebGPU یە لەسەر GPU ی ئەم کۆمپیوتەرە کار دەکات. لەوانەیە GPU ێکی بەهێزی پێویست بێت و لەسەر ئامێری ناوخۆییەکەت خراپ کار بکات — یان هەر کار نەکات.</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>بۆ باشترین ئەزموون، Corvantis Client لەسەر کۆمپیوتەری یارییەکەت دابمەزرێنە و یاریی وێبییەکە لەوێ دەست پێبکە، پاشان کۆمپیوتەری یاری بۆ ئەم ئامێرە پەخش بکە.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>بەردەوامبوون لەسەر ئەم ئامێرە</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>ئەم کۆمپیوتەرە یارییە بەزۆر بکوژێنرێتەوە؟</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>کوژاندنەوەی بەزۆری کۆمپیوتەر</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>ئەم تۆمارە کۆمپیوتەرێکی Bare Metal ی ڕاستەوخۆ نییە کە کۆنترۆڵی کارەبای دابینکەری هەبێت. هیچ فەرمانێک نەنێردرا.</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>کۆمپیوتەری هەڵبژێردراو لابرا یان وردەکارییەکانی کۆنترۆڵی کارەبای گۆڕان. هیچ فەرمانێک نەنێردرا.</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>کۆمپیوتەر: %1
ناونیشان: %2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>کوژاندنەوەی بەزۆر یەکسەر کارەبای هەموو کۆمپیوتەری یاریی Bare Metal دەبڕێت، لەگەڵ هەر VM ێکی کارا. کاری پاشەکەوتنەکراو لەدەست دەچێت و لەوانەیە سیستەمی فایل یان سیستەمی کارپێکەر تێک بدات.</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>هەر کاتێک دەکرێت «کوژاندنەوەی کۆمپیوتەر»ی ئاسایی بەکاربهێنە. لەوانەیە کوژاندنەوەی بەزۆر پێویست بێت ئەگەر دەستپێکردن پێش تەواوبوونی بارکردنی سیستەمی کارپێکەر گیر بخوات.</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>هەژماری پانێڵی کۆنترۆڵی ئەم کۆمپیوتەرە بنووسە بۆ ناردنی کوژاندنەوەی بەزۆری پشتڕاستکراو. ئەمانە هەمان ئەو زانیارییانەن کە بۆ دەستپێکردنی کۆمپیوتەری یاری بەکاردێن.</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>ناردنی کوژاندنەوەی بەزۆر… چاوەڕوانی پشتڕاستکردنەوەی دابینکەر.</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>ناسینەوە و پشکنینی کۆمپیوتەری Bare Metal ی هەڵبژێردراو…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>ناوی بەکارهێنەری پانێڵی کۆنترۆڵ</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>تێپەڕەوشەی پانێڵی کۆنترۆڵ</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>کوژاندنەوەی بەزۆر</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>داخستن</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>بەردەوامبوون لە دەستپێکردن</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
</context>
<context>
    <name>HardShutdownManager</name>
    <message>
        <source>Invalid PC or secure power-control address. No command was sent.</source>
        <translation>کۆمپیوتەر یان ناونیشانی پارێزراوی کۆنترۆڵی کارەبا نادروستە. هیچ فەرمانێک نەنێردرا.</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>کوژاندنەوەی بەزۆر هەڵوەشێنرایەوە. هیچ فەرمانێک نەنێردرا. لەوانەیە کۆمپیوتەرەکە هێشتا دەست پێبکات.</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>وەڵامی کۆنترۆڵی کارەبا زۆر گەورە بوو. دۆخی کارەبای کۆمپیوتەرەکە لە پانێڵی کۆنترۆڵ بپشکنە.</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>هەڵەی تۆڕ یان TLS</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>کوژاندنەوەی بەزۆر پشتڕاست نەکرایەوە (%1). لەوانەیە کۆمپیوتەرەکە هێشتا بکوژێتەوە. پێش هەوڵدانەوە پانێڵی کۆنترۆڵ بپشکنە.</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>چوونەژوورەوەی کۆنترۆڵی کارەبا سەرکەوتوو نەبوو (%1). زانیاریی چوونەژوورەوەی پانێڵی کۆنترۆڵ بپشکنە. هیچ فەرمانێک نەنێردرا.</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>چوونەژوورەوەی کۆنترۆڵی کارەبا قبووڵ نەکرا. هیچ فەرمانێک نەنێردرا.</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>ئەم هەژمارە تەنها یەک کۆمپیوتەری Bare Metal ی گونجاو لەگەڵ ناونیشان و ناسێنەری سیستەمی هەڵبژێردراو نەناساندەوە. هیچ فەرمانێک نەنێردرا. ناونیشانی گشتیی کۆمپیوتەرەکە و هەژماری پانێڵی کۆنترۆڵ بپشکنە.</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>داواکاریی کوژاندنەوەی بەزۆر قبووڵ کرا. ئەمە پشتڕاستی ناکاتەوە کە کۆمپیوتەرەکە کوژاوەتەوە. پێش دەستپێکردنەوەی پانێڵی کۆنترۆڵ بپشکنە.</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>دابینکەر کوژاندنەوەی بەزۆری پشتڕاست نەکردەوە. پێش هەوڵدانەوە دۆخی کارەبای کۆمپیوتەرەکە لە پانێڵی کۆنترۆڵ بپشکنە.</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>هیچ پشتڕاستکردنەوەیەک وەرنەگیرا. لەوانەیە کۆمپیوتەرەکە هێشتا بکوژێتەوە. پێش هەوڵدانەوە پانێڵی کۆنترۆڵ بپشکنە.</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>کاتی ناسینەوەی کۆنترۆڵی کارەبا تەواو بوو. هیچ فەرمانێکی کوژاندنەوەی بەزۆر نەنێردرا.</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>یارییە وێبییەکان</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation> سەرهێڵە — کلیک لە کۆمپیوتەرەکە بکە بۆ پەیوەستبوون</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>ڕێکخستنەکانی خانەخوێ</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>باشکردنی ڕێکخستنەکانی یاری بۆ پەخش</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>دەرچوون لە بەرنامە لەسەر کۆمپیوتەری خانەخوێ دوای کۆتاییهاتنی پەخش</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>ئەمە ئەو بەرنامە یان یارییەی پەخشی دەکەیت دادەخات کاتێک پەخشەکەت کۆتایی پێدەهێنیت. هەر پێشکەوتنێکی پاشەکەوتنەکراو لەدەست دەدەیت!</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>کوژاندنەوەی کۆمپیوتەر</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>%1 بکوژێنرێتەوە؟ ئەمە هەر پەخشێکی چالاک لەسەر ئەو کۆمپیوتەرە کۆتایی پێدەهێنێت.</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>ئەم کۆمپیوتەرە بکوژێنرێتەوە؟ ئەمە هەر پەخشێکی چالاک کۆتایی پێدەهێنێت.</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>ناردنی داواکاریی کوژاندنەوە بۆ %1…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>ناردنی داواکاریی کوژاندنەوە…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>دەکوژێتەوە</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>کوژاندنەوە داواکرا</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>فەرمانی کوژاندنەوە قبووڵ کرا.</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>کوژاندنەوە پشتڕاست نەکرایەوە</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>کوژاندنەوە سەرکەوتوو نەبوو</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>دەستپێکردنی کوژاندنەوەی سیستەم سەرکەوتوو نەبوو.</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>هیچ خانەخوێیەکی بەم دواییە چالاک بۆ کوژاندنەوە بەردەست نییە</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>کوژاندنەوەی خانەخوێ بۆ دانیشتنە چالاکەکە پشتگیری ناکرێت</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>کوژاندنەوەی خانەخوێ پێویستی بە زانیاریی چوونەژوورەوەی پاشەکەوتکراوی Sunshine هەیە بۆ ئەم کۆمپیوتەرە. ڕێکخستنەکانی خانەخوێ نوێ بکەرەوە بۆ هەڵگرتنیان و دووبارە هەوڵ بدەرەوە.</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>ناتوانرێت زانیاریی چوونەژوورەوەی Sunshine پاشەکەوت بکرێت. تکایە دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>فەرمانی کوژاندنەوە قبووڵ کرا. لە ماوەی 3 چرکەدا دادەخرێت...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>دەستپێکردنی کوژاندنەوەی سیستەم سەرکەوتوو نەبوو. مۆڵەتەکانی خانەخوێ بپشکنە و دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>کوژاندنەوەی خانەخوێ</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>با کار بکات</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>دەرچوون لە Corvantis</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>تۆ بە %1 (%2) پەیوەستیت. دەتەوێت پێش دەرچوون لە Corvantis خانەخوێ بکوژێنیتەوە؟</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>تۆ بە %1 پەیوەستیت. دەتەوێت پێش دەرچوون لە Corvantis خانەخوێ بکوژێنیتەوە؟</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>تۆ بە خانەخوێیەکی %1 پەیوەستیت. دەتەوێت پێش دەرچوون لە Corvantis خانەخوێ بکوژێنیتەوە؟</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>دەتەوێت پێش دەرچوون لە Corvantis خانەخوێ بکوژێنیتەوە؟</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>تکایە هەم ناوی بەکارهێنەر و هەم تێپەڕەوشە بنووسە.</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>هێشتنەوەی خانەخوێ بە کارایی، کاتی دانیشتن و پارەدانەکەت چالاک دەهێڵێتەوە تا دەکوژێتەوە.</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>ناردنی داواکاریی کوژاندنەوە...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>نوێکردنەوەی زانیاریی چوونەژوورەوە</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>زانیاریی چوونەژوورەوەی Sunshine بۆ ئەم کوژاندنەوەیە بەکارهێنرا، بەڵام نەتوانرا بۆ جاری داهاتوو پاشەکەوت بکرێت.</translation>
    </message>
</context>
<context>
    <name>InputSettingsGroup</name>
    <message>
        <source>Automatic</source>
        <translation>خۆکار</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>ڕێکخستنەکانی تێخستن</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>بەکارهێنانی کلیپبۆردی ڕەسەنی خانەخوێ بۆ Ctrl+Alt+Shift+V</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>بۆ بەرنامەکانی ڕوومێز پێشنیار دەکرێت. خانەخوێ کۆنەکان تێخستنی دەقی کۆن بەکاردەهێنن. ئەم هەڵبژاردەیە ناچالاک بکە بۆ بەکارهێنانی ئاشکرای تێخستنی دەقی کۆن لەسەر خانەخوێیەکی نوێ.</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>کرداری لکاندن لەسەر خانەخوێ</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Ctrl+Shift+V (تێرمیناڵەکان)</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>باشکردنی مشک بۆ ڕوومێزی دوور لەبری یارییەکان</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>ئەمە کۆنترۆڵی مشکی بێ بڕان ڕێگەپێدەدات بەبێ گرتنی نیشاندەری مشکی کلاینت. بۆ بەکارهێنانی ڕوومێزی دوور گونجاوە بەڵام لە زۆربەی یارییەکاندا کار ناکات.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>دەتوانیت لە کاتی پەخشدا بە Ctrl+Alt+Shift+M ئەمە بگۆڕیت.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>تێبینی: بەهۆی هەڵەیەک لە GeForce Experience، لەوانەیە ئەم هەڵبژاردەیە بە دروستی کار نەکات ئەگەر کۆمپیوتەری خانەخوێکەت چەند شاشەیەکی هەبێت.</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>گرتنی کورتبڕەکانی تەختەکلیلی سیستەم</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>ئەمە گرتنی کورتبڕەکانی تەختەکلیلی سەرتاسەری سیستەم وەک Alt+Tab چالاک دەکات کە بە ئاسایی لە کاتی پەخشدا لەلایەن سیستەمی کارپێکەری کلاینتەوە مامەڵەیان لەگەڵ دەکرێت.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>تێبینی: هەندێک کورتبڕی تەختەکلیل وەک Ctrl+Alt+Del لە Windows لەلایەن هیچ بەرنامەیەکەوە ناگیرێن، لەوانە Corvantis Client.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>لە پڕشاشەدا</translation>
    </message>
    <message>
        <source>always</source>
        <translation>هەمیشە</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>بەکارهێنانی شاشەی دەستلێدان وەک تراکپادێکی خەیاڵی</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>کاتێک نیشانە کرابێت، شاشەی دەستلێدان وەک تراکپاد کار دەکات. کاتێک نیشانە نەکرابێت، شاشەی دەستلێدان ڕاستەوخۆ نیشاندەری مشک کۆنترۆڵ دەکات.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>گۆڕینەوەی دوگمەی چەپ و ڕاستی مشک</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>پێچەوانەکردنەوەی ئاراستەی خشاندنی مشک</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>پڕشاشە</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>پەنجەرەیی</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>ڕێکخستنەکانی ڕووکار</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>ڕووکاری ناوبەرگ</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>کلاسیک</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>مۆدێرن</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>Corvantis Client دووبارە دەست پێبکەرەوە بۆ جێبەجێکردنی ڕووکاری هەڵبژێردراو.</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>کلاسیک ڕووکاری ڕەسەنە. مۆدێرن داشبۆردی شینی تاریک و نەعنایی بەکاردەهێنێت. گۆڕینی ڕووکار دوای دەستپێکردنەوە جێبەجێ دەبێت.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زمان</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>خۆکار</translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation>دۆخی پیشاندانی ڕووکار</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>گەورەکراو</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>پیشاندانی ئاگادارکردنەوەکانی کوالیتیی پەیوەندی</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>پیشاندانی هەڵبژاردەی جووتکردن بە زانیاریی چوونەژوورەوە لە کاتی کلیککردن لە کۆمپیوتەر</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>کاتێک چالاک بێت، کلیککردن لە کۆمپیوتەرێکی جووتنەکراو پەنجەرەیەکی هەڵبژاردە دەکاتەوە بۆ هەڵبژاردنی PIN یان ناوی بەکارهێنەر/تێپەڕەوشە.</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>پیشاندانی ئاگادارکردنەوەکانی ڕێکخستن</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>یەکخستنی Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>دۆخی Discord ەکەت نوێ دەکاتەوە بۆ پیشاندانی ناوی ئەو یارییەی پەخشی دەکەیت.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>شاشە لە کاتی پەخشدا بە ئاگایی بهێڵەوە</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>ڕێگری دەکات لە دەستپێکردنی پاسەوانی شاشە یان خەوتنی شاشە لە کاتی پەخشدا.</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>دانانی تێپەڕەوشەی شفرەکردنی ناوخۆیی</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>تێپەڕەوشەیەکی شفرەکردنی ناوخۆیی دروست بکە بۆ هەڵگرتنی پارێزراوی زانیاریی چوونەژوورەوەی API لەسەر ئەم ئامێرە. ئەمە تێپەڕەوشەی هەژمارەکەت نییە.</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>تێپەڕەوشەی شفرەکردن بنووسە</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>تێپەڕەوشەی شفرەکردن پشتڕاست بکەرەوە</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>لەسەر ئەم ئامێرە لەبیری بکە</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>پاشەکەوتکردن</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
</context>
<context>
    <name>LocalFileBrowserModel</name>
    <message>
        <source>Directory does not exist: %1</source>
        <translation>فۆڵدەر بوونی نییە: %1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>چوونەژوورەوە و پەیوەستبوون…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>بەڕێوەبردنی زانیاریی چوونەژوورەوە – %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>بەڕێوەبردنی زانیاریی چوونەژوورەوە</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>دانەنراوە</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>قفڵکراوە</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>ناوی بەکارهێنەر و تێپەڕەوشە پێویستن.</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>ناسێنەری خانەخوێ نییە.</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>بۆ پاشەکەوتکردنی زانیاریی چوونەژوورەوە تێپەڕەوشەی شفرەکردن پێویستە.</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>پاشەکەوتکردنی زانیاریی چوونەژوورەوە سەرکەوتوو نەبوو.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>پاشەکەوت کرا</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>ناتوانرێت زانیاریی چوونەژوورەوە بسڕدرێتەوە.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>سڕایەوە</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>ناسینەوەی API (پانێڵی کۆنترۆڵی سەرهێڵ)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>زانیاریی جووتکردنی Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>ناسینەوە بۆ کوژاندنەوە</translation>
    </message>
</context>
<context>
    <name>MicrophoneSettingsGroup</name>
    <message>
        <source>System default</source>
        <translation>بنەڕەتی سیستەم</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (ون)</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>مایکرۆفۆن (Sonobus)</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>چالاککردنی مایکرۆفۆن (Sonobus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>نوێکردنەوە</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>بۆ هەموو خانەخوێکان جێبەجێ دەبێت.</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>وەستاندنی تاقیکردنەوەی مایک</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>تاقیکردنەوەی مایک</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>ناتوانرێت تاقیکردنەوەی مایکرۆفۆن دەست پێبکرێت.</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>ڕێکخستنە پێشکەوتووەکانی مایک</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>Sonobus دەستی پێکرد.</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>Sonobus نەدۆزرایەوە. دایبمەزرێنە یان لە تەنیشت Corvantis Client دایبنێ.</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>کۆمپیوتەر دەست پێدەکات — %1خ %2چ ماوە</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>ئامێری خەیاڵیت ئامادە دەکرێت</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>گرافیکی ڕوومێز دەگەڕێنرێتەوە</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>ئامێری خەیاڵیت پێویستی بە دەستگەیشتنی تایبەت بە کارتی گرافیک هەیە. </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>کارتی گرافیک بۆ ڕوومێز دەگەڕێنرێتەوە. </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>کۆمپیوتەرەکە دووبارە دەست پێ دەکاتەوە — نزیکەی %1 خولەک دەخایەنێت.</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>ئامادەکاری بۆ دووبارە دەستپێکردنەوەی %1...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>دووبارە دەستپێکردنەوە پەسەند کرا — ئەپەکەت خۆکارانە دەکرێتەوە</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>ئامادەکاری بۆ دووبارە دەستپێکردنەوە...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>کۆمپیوتەرەکە دەست پێ دەکات — ئەپەکەت خۆکارانە دەکرێتەوە</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>دووبارە دەستپێکردنەوە تەواو بوو — کۆمپیوتەرەکە ئێستا دەست پێ دەکات</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>گۆڕینی دۆخی گرافیک — %1 خ %2 چ ماوە</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>کۆمپیوتەرەکە ئێستا دەست پێ دەکات. کە دیسان سەرهێڵ بوو، ئەپەکەت خۆکارانە دەکرێتەوە.</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>کۆمپیوتەرەکە کوژاوەتەوە و سارد دەبێتەوە. تکایە ئەم پەنجەرەیە کراوە بهێڵەوە — یارییەکەت خۆکارانە دەکرێتەوە.</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>دووبارە دەستپێکردنەوە هەڵبوەشێنرێتەوە؟</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>کۆمپیوتەرەکە پێشتر کوژاوەتەوە. ئەگەر ئێستا هەڵیبوەشێنیتەوە، دەبێت بە دەست کۆمپیوتەرەکە دووبارە دەست پێ بکەیتەوە. دڵنیایت؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بەڵێ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>نەخێر</translation>
    </message>
    <message>
        <source>Cancel Restart</source>
        <translation>هەڵوەشاندنەوەی دووبارە دەستپێکردنەوە</translation>
    </message>
</context>
<context>
    <name>ModernActivityBar</name>
    <message>
        <source>No active transfers</source>
        <translation>هیچ گواستنەوەیەکی چالاک نییە</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 چاوەڕوان</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>چاوەڕوانی پێداچوونەوە</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>%1 ڕاگیراو یان پچڕاو</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>چالاکیی دوایی</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>گواستنەوەکان</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>بینینی پێشکەوتن  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>بینینی گواستنەوەکان  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 سەرنەکەوتوو</translation>
    </message>
</context>
<context>
    <name>ModernAppCard</name>
    <message>
        <source>VIRTUAL MACHINE</source>
        <translation>ئامێری خەیاڵی</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>ڕوومێز</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>بەرنامە</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>بەردەست نییە</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>ئامادەکردنی VM</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>بەردەوامبوون</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>پەیوەستبوون</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>کردنەوەی بەرنامە</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · شاراوە</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>دەرچوون</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>کرداری زیاتر بۆ %1</translation>
    </message>
</context>
<context>
    <name>ModernPcCard</name>
    <message>
        <source>CHECKING</source>
        <translation>پشکنین</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>دەرهێڵ</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>گونجان</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>جووتکردن پێویستە</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>سەرهێڵ</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>پشکنینی بەردەستبوونی ئەم کۆمپیوتەرە</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>دەرهێڵ · هەڵبژاردەکانی کارەبا و پەیوەندی بەردەستن</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>وەشانی خانەخوێ لەلایەن ئەم کلاینتەوە پشتگیری ناکرێت</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>ئەم کۆمپیوتەرە جووت بکە بۆ پەیوەستبوون</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>جووتکراو و بەردەست · بەرنامەیەک کار دەکات</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>جووتکراو و بەردەست</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>پشکنینی دۆخ…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>دەرهێڵ</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>کێشەی گونجان</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>جووتکردن پێویستە</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>سەرهێڵ · جووتکراو</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>دوایین دانیشتن: %1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>دوایین دانیشتن: پەیوەست بوو</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>هیچ دانیشتنێکی پەخش لەسەر ئەم ئامێرە تۆمار نەکراوە</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>کرداری زیاتر بۆ %1</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>دوایین کۆمپیوتەری بەکارهاتوو</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>کۆمپیوتەری یارییەکەت</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>ڕێکخستنی شاشە</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>هەڵبژاردەکانی کۆمپیوتەر</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>فایلەکان</translation>
    </message>
    <message>
        <source>IDENTITY CONFLICT</source>
        <translation>ناکۆکی ناسنامە</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>وەک کۆمپیوتەرێکی تری لیستەکەت وەڵام دەداتەوە</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>چیتر بە بڕوانامەکەی خۆی وەڵام ناداتەوە</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>ناسنامە گۆڕا</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>کۆمپیوتەرەکانت</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>خۆکار</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>کۆمپیوتەری یارییەکەت زیاد بکە</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>بچۆ ژوورەوەی Halvenor یان بە خانەخوێی خۆت پەیوەست ببە.</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ زیادکردنی کۆمپیوتەری یاری</translation>
    </message>
</context>
<context>
    <name>ModernPcTile</name>
    <message>
        <source>Checking…</source>
        <translation>پشکنین…</translation>
    </message>
    <message>
        <source>Check compatibility</source>
        <translation>پشکنینی گونجان</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>کردنەوەی کۆمپیوتەر  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>جووتکردنی کۆمپیوتەر</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>هەڵکردنی کۆمپیوتەر</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>هەڵبژاردەکانی کۆمپیوتەر</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>ناردنی فایل…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>گەڕان لە فایلەکانی خانەخوێ…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>کۆمپیوتەرە یارییەکان</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>ڕێکخستنەکان</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>یارمەتی و پشتگیری</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>دەروازەی کڕیاران</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>وەشانی %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>یارییە وێبییەکان</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>گواستنەوەکان</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 چاوەڕوان</translation>
    </message>
</context>
<context>
    <name>ModernStreamSetup</name>
    <message>
        <source>Automatic</source>
        <translation>خۆکار</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>دانەنراوە</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>ڕوونی</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>ڕێژەی فرەیم</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>کۆدێک</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>ڕێژەی بیت</translation>
    </message>
    <message>
        <source>SAVED PREFERENCES</source>
        <translation>هەڵبژاردە پاشەکەوتکراوەکان</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>ڕێکخستنی پەخش</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>ڕێکخستنە پاشەکەوتکراوەکان بۆ پەخشی داهاتووت</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>هەڵبژاردەکانی پەخش</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>ڕێکخستنی هەڵبژاردەکان  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis Client پەیوەندیی تۆڕەکەت تاقی دەکاتەوە بۆ ئەوەی بزانێت هیچ دەروازەیەکی پێویست داخراوە یان نا.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>لەوانەیە چەند چرکەیەک بخایەنێت…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>تاقیکردنەوەی تۆڕ نەکرا چونکە هیچ کام لە ڕاژەکارەکانی تاقیکردنەوەی پەیوەندیی Corvantis Client لەم کۆمپیوتەرەوە نەگەیشتن. پەیوەندیی ئینتەرنێتەکەت بپشکنە یان دواتر دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>وادیار نییە ئەم تۆڕە ڕێگری لە Corvantis Client بکات. ئەگەر هێشتا کێشەی پەیوەستبوونت هەیە، ڕێکخستنەکانی دیواری ئاگری کۆمپیوتەرەکەت بپشکنە.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>ئەگەر دەتەوێت لە ڕێگەی ئینتەرنێتەوە پەخش بکەیت، Internet Hosting Tool لەسەر کۆمپیوتەری یارییەکەت دابمەزرێنە و Internet Streaming Tester ی لەگەڵیدا هاتوو کار پێبکە بۆ پشکنینی پەیوەندیی ئینتەرنێتی کۆمپیوتەری یارییەکەت.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>وادیارە پەیوەندیی تۆڕی ئێستای کۆمپیوتەرەکەت ڕێگری لە Corvantis Client دەکات. لەوانەیە پەخش لە ڕێگەی ئینتەرنێتەوە کار نەکات تا بەم تۆڕەوە پەیوەست بێت.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>ئەم دەروازانەی خوارەوە داخراون:</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>خانەخوێ بڕوانامەی چەسپاوی نییە. پێش کوژاندنەوەی لەگەڵی جووت ببە.</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>وەڵامی چاوەڕواننەکراو لە Sunshine لە کاتی داواکردنی کوژاندنەوە.</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>Sunshine ناگەیشتنییە؛ وا دادەنرێت خانەخوێ پێشتر دەرهێڵە. لە ماوەی 3 چرکەدا دادەخرێت...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>کاتی داواکاریی کوژاندنەوە تەواو بوو. لەوانەیە خانەخوێ پێشتر دەرهێڵ بێت. لە ماوەی 3 چرکەدا دادەخرێت...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>ناسینەوە لەگەڵ Sunshine سەرکەوتوو نەبوو. زانیاریی چوونەژوورەوە و مۆڵەتەکانی خانەخوێ پشتڕاست بکەرەوە.</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>فەرمانی کوژاندنەوە قبووڵ کرا.</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>دەستپێکردنی کوژاندنەوەی سیستەم سەرکەوتوو نەبوو.</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>ناسنامەی خانەخوێ گۆڕاوە: چیتر ئەو بڕوانامەیە پیشان نادات کە لەگەڵیدا جووت کرابوو. بە PIN دووبارە جووتی بکە، یان بیسڕەوە.</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>هیچ بڕوانامەیەک بۆ ئەم خانەخوێیە نەچەسپێنراوە. سەرەتا لەگەڵی جووت ببە.</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>جووتکردن هەڵوەشێنرایەوە</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>ئامێری گرتنی دەنگ نییە. دامەزراندنەوەی GeForce Experience دەبێت ئەم هەڵەیە چارەسەر بکات.</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>وەڵامی خانەخوێ لە %1 MiB گەورەترە.</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>خانەخوێ بە ئاراستەکردنەوە (HTTP %1) وەڵامی دایەوە، کە پەیڕەوی ناکرێت.</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>جووتکردن لەگەڵ %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>داخستن</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>چوونەژوورەوە و پەیوەستبوون</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ناوی بەکارهێنەر</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>تێپەڕەوشە</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>جووتکردن بە PIN (کلاسیک)</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>دەستپێکردنی جووتکردن بە PIN</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>دۆخی کۆمپیوتەر: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>سەرهێڵ</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>دەرهێڵ</translation>
    </message>
    <message>
        <source>Start Gaming PC</source>
        <translation>هەڵکردنی کۆمپیوتەری یاری</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>کوژاندنەوەی کۆمپیوتەر</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>پیشاندانی هەموو بەرنامەکان</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>ناردنی فایل…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>گەڕان لە فایلەکانی خانەخوێ…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>ڕێکخستنی شاشە…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>تاقیکردنەوەی تۆڕ</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>ناوگۆڕینی کۆمپیوتەر</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>سڕینەوەی کۆمپیوتەر</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>بینینی وردەکاری</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>بەڕێوەبردنی زانیاریی چوونەژوورەوە</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>جووتکردن بە ناوی بەکارهێنەر/تێپەڕەوشە</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>کوژاندنەوەی بەزۆری کۆمپیوتەر…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>سڕینەوەی زانیاریی چوونەژوورەوەی پاشەکەوتکراو</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>ناسنامە گۆڕا</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>دووبارە جووتکردن بە PIN</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>ناکۆکیی ناسنامە</translation>
    </message>
</context>
<context>
    <name>PcFileDropArea</name>
    <message>
        <source>Drop files or folders to upload</source>
        <translation>فایل یان فۆڵدەر لێرە دابنێ بۆ بارکردن</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>کۆمپیوتەرە یارییەکان</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>خانەخوێی هەڵبژێردراو چیتر بەردەست نییە.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>وەشانی GeForce Experience لەسەر %1 لەلایەن ئەم وەشانەی Corvantis Client ەوە پشتگیری ناکرێت. بۆ پەخشکردن لە %1 دەبێت Corvantis Client نوێ بکەیتەوە.</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>پشکنینی دۆخی خانەخوێ</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>دەرهێڵ</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>سەرهێڵە و ئامادەیە بۆ پەخش</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>سەرهێڵە، جووتکردن پێویستە</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>کۆمپیوتەری یاری</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>ناتوانرێت بە کۆمپیوتەری دیاریکراو پەیوەست بیت.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>پەیوەندیی ئینتەرنێتی ئەم کۆمپیوتەرە ڕێگری لە Corvantis Client دەکات. لەوانەیە پەخش لە ڕێگەی ئینتەرنێتەوە کار نەکات تا بەم تۆڕەوە پەیوەست بێت.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>بۆ چارەسەرە گونجاوەکان کلیک لە دوگمەی یارمەتی بکە.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>گەڕان بەدوای خانەخوێی گونجاو لە تۆڕی ناوخۆییدا...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>بۆ پەیوەستبوون بە کۆمپیوتەری یارییەکەت، کلیک لە هێمای &apos;+&apos; لە سەرەوە بکە.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>تکایە %1 لەسەر کۆمپیوتەری خانەخوێ بنووسە. ئەم پەنجەرەیە دادەخرێت کاتێک جووتکردن تەواو دەبێت.</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>ئەگەر Corvantis لەسەر کۆمپیوتەری خانەخوێ کار دەکات، بچۆ بۆ ڕووکاری وێبی Corvantis بۆ نووسینی PIN.</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>هەڵەی لاسایی</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>بەرنامەکانی %1 نەکرانەوە. دووبارە هەوڵ بدەرەوە؛ ئەگەر هەر سەرکەوتوو نەبوو، Corvantis Client دووبارە دەست پێبکەرەوە.</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>هیچ کۆمپیوتەرێکی یاری لە %1 وەڵامی نەدایەوە.</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>%1 چیتر لەگەڵ ئەم کۆمپیوتەرە جووت نەکراوە. بۆ کردنەوەی بەرنامەکانی دووبارە جووتی بکەوە.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>پەیوەندی بە %1 پچڕا. دڵنیابە کە هەڵکراوە و بە تۆڕەکەوە بەستراوە، پاشان دووبارە بیکەوە.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>پەیوەستبوون بە %1…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>وەک کۆمپیوتەرێکی تری لیستەکەت وەڵام دەداتەوە</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>%1 ناونیشانی %2 ـە، کە چیتر ئەو بڕوانامەیە پیشان نادات کە لەگەڵیدا جووت کرابوو. ئەگەر %2 دووبارە دامەزرێنرابێتەوە، بە PIN لەسەر کارتەکەی دووبارە جووتی بکە. ئەگەر ئێستا کۆمپیوتەرێکی تر ئەم ناونیشانەی هەیە، کارتی %2 بسڕەوە و ناونیشانەکە دووبارە زیاد بکە.</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>چیتر بە بڕوانامەکەی خۆی وەڵام ناداتەوە</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>جووتکردن سەرکەوتوو نەبوو: ناوی بەکارهێنەر یان تێپەڕەوشە هەڵەیە. تکایە زانیارییەکانت بپشکنە و دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>جووتکردن سەرکەوتوو نەبوو (HTTP %1). تکایە دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience هەڵەی گەڕاندەوە: %1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>جووتکردن سەرکەوتوو نەبوو. تکایە کاتێک خانەخوێ ئامادە بوو دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>ئەم خانەخوێیەی Sunshine پشتگیریی ناسینەوە بە ناوی بەکارهێنەر/تێپەڕەوشە ناکات. تکایە &apos;AuthMethod = SQLITE&apos; لە ڕێکخستنی Sunshine ی خانەخوێ چالاک بکە، یان جووتکردنی دەستی بەکاربهێنە.</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>جووتکردن سەرکەوتوو نەبوو: نەگەیشتە خانەخوێ. تکایە پەیوەندیی تۆڕ بپشکنە و دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>جووتکردن سەرکەوتوو نەبوو: Sunshine هێشتا دەست پێدەکات. تکایە چەند چرکەیەک چاوەڕێ بکە و دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation> (هەڵەی %1)</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>PIN ی کۆمپیوتەرەکە نەگونجا. تکایە دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>ناتوانیت جووت بکەیت لەکاتێکدا دانیشتنێکی پێشوو هێشتا لەسەر کۆمپیوتەری خانەخوێ کار دەکات. لە هەر یارییەکی کارا دەربچە یان کۆمپیوتەری خانەخوێ دووبارە دەست پێبکەرەوە، پاشان دووبارە جووتکردن تاقی بکەرەوە.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>جووتکردن سەرکەوتوو نەبوو. تکایە دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>هەوڵێکی تری جووتکردن پێشتر بەردەوامە.</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>بەرنامە کاراکە گۆڕاوە. پێش هەوڵدانەوە لیستی بەرنامەکان بپشکنە.</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>یارییە کاراکە لەلایەن ئەم کۆمپیوتەرەوە دەستی پێنەکراوە. دەبێت بە دەستی لەسەر کۆمپیوتەری خانەخوێ لە یارییەکە دەربچیت یان ئەو ئامێرە بەکاربهێنیت کە لە بنەڕەتدا یارییەکەی دەست پێکرد.</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>دەرچوون لە بەرنامە کاراکە سەرکەوتوو نەبوو. تکایە دووبارە هەوڵ بدەرەوە.</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>هەڵبژێری فایل بەردەست نییە.</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>هەڵبژێری فایل سەرکەوتوو نەبوو: پەنجەرەی سەرەکی بەردەست نییە.</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>هەڵبژێری فایل سەرکەوتوو نەبوو: ناتوانرێت گوێ لە وەڵامی پۆرتاڵ بگیرێت.</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>هەڵبژێری فایل سەرکەوتوو نەبوو: %1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>هەڵبژێری فایل سەرکەوتوو نەبوو: وەڵامی پۆرتاڵ نادروستە.</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>هەڵبژێری فایلی ڕوومێز نەیتوانی داواکارییەکە تەواو بکات.</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>هەڵبژێری فایلی ڕوومێز فایلی زۆری گەڕاندەوە.</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>هەڵبژێری فایل سەرکەوتوو نەبوو: هیچ فایلێک هەڵنەبژێردرا.</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>هەڵبژێری فایلی ڕوومێز فایلێکی ناناوخۆیی گەڕاندەوە. فایلێکی ناوخۆیی یان فۆڵدەرێکی بەستراو هەڵبژێرە.</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>هەڵبژێری فایلی ڕوومێز ڕێڕەوێکی ناوخۆیی نادروستی گەڕاندەوە.</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>تۆکنی پۆرتاڵی فایلە دانراوەکان نادروستە.</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>دەستگەیشتن بە فایلە دانراوەکان نییە: %1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>لیستی فایلە دانراوەکان نادروستە.</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>پۆرتاڵ ڕێڕەوی فایلێکی ناناوخۆیی گەڕاندەوە.</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>پێش هەڵکردنی کۆمپیوتەر چاوەڕێ بکە تا داواکاریی کوژاندنەوەی بەزۆر تەواو دەبێت.</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>دەست پێدەکات… 5خ 30چ ماوە</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>دەست پێدەکات… %1خ %2چ ماوە</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>داواکاریی هەڵکردن قبووڵ کرا</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>هەژماری جووتکردنی خۆکار</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>ناوی بەکارهێنەری API</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>تێپەڕەوشەی API</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>زانیاریی چوونەژوورەوەی Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>ناوی بەکارهێنەری Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>تێپەڕەوشەی Corvantis</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>هەوڵدانەوەی چوونەژوورەوەی Corvantis</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>زانیاریی چوونەژوورەوە پاشەکەوت نەکرا. ئەم چوونەژوورەوەیە دەتوانێت بەردەوام بێت، بەڵام دوای دەستپێکردنەوەی کلاینت دەبێت دووبارە بیاننووسیتەوە.</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>هەڵکردن لە دوورەوە (API)</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>چالاککردنی هەڵکردن لە دوورەوە</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>کردنەوەی خۆکاری بەرنامەکان دوای جووتکردنی خۆکار</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>دەستپێکردنی کۆمپیوتەرێکی یاریی پاشەکەوتکراو ئاگادارکردنەوەی «ئامادەیە بۆ پەیوەستبوون» پیشان دەدات، بۆیە یارییە وێبییەکان ناپچڕێن.</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>تۆمارکردنی دەستنیشانکردنی هەڵکردن لە دوورەوە (شاراوەکراو)</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>ڕێکخستنەکانی هەر خانەخوێیەک (ناسێنەری VM، دۆخ، Bare Metal) خۆکارانە لەلایەن خزمەتگوزارییەکەت یان ئامرازە پێشکەوتووەکانەوە ڕێکدەخرێن.</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>پیشاندانی چینی بەکارهێنانی ڕۆژانە بە بنەڕەت</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>هەر کاتێک پەخشێک دەست پێدەکات، کاتی ماوە لە بەشی ڕۆژانەی Corvantis خۆکارانە پیشان بدە.</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>هێشتا دەتوانیت هەر کاتێک بە Ctrl+Alt+Shift+Y بیگۆڕیت.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>گرتنی کامێرای پەستێنراو وەستا. هەوڵدانەوە ڕێگای گرتنی دیکۆدکراو بەکاردەهێنێت.</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>پشتڕاستکردنەوەی کامێرای خانەخوێ نادروستە.</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>بارکردنی کامێرا سەرکەوتوو نەبوو. ڕێکخستنی کامێرا و پەیوەندیی خانەخوێی Linux بپشکنە.</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>کامێرای خانەخوێ لەلایەن دانیشتنێکی ترەوە بەکاردێت.</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>کامێرای خانەخوێ بەردەست نییە. v4l2loopback و مۆڵەتەکان بپشکنە، و هەر بەرنامەیەک کە فۆرماتی کۆنی کامێرای گرتووە دایبخە.</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>توانای بارکردنی کامێرا تێپەڕێنرا.</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>بارکردنی کامێرا سەرکەوتوو نەبوو.</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>ئامادەکردنی فرەیمی کامێرای ڕەقەکاڵا سەرکەوتوو نەبوو.</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>بارکردنی کامێرای ڕەقەکاڵا سەرکەوتوو نەبوو.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>کۆدکردنی ڕەقەکاڵای کامێرا سەرکەوتوو نەبوو.</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>دەرچەی کامێرای ڕەقەکاڵا نادروستە.</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>ڕێکخستنی کامێرای ڕەقەکاڵا نادروستە.</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>کۆمەڵە پارامیتەرەکانی کامێرای ڕەقەکاڵا نادروستن.</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>کۆدکەری ڕەقەکاڵا پەخشێکی کامێرای Annex-B ی پشتگیریکراوی دابین نەکرد.</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>دەرچەی کامێرای ڕەقەکاڵا لە ڕیزە سنووردارەکەی تێپەڕی.</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>گواستنەوەی کلیپبۆرد تەواو نەبوو. هیچ لکاندنێک نەنێردرا؛ کاتێک خانەخوێ ئامادە بوو دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>خانەخوێ ئەم گواستنەوەی کلیپبۆردەی ڕەتکردەوە. هیچ لکاندنێک نەنێردرا.</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>کلیپبۆردی ڕوومێزی خانەخوێ بەردەست نییە. دانیشتنی ڕوومێز بپشکنە و دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>دەستگەیشتنی ڕەسەن بە کلیپبۆرد لەم دانیشتنەی خانەخوێدا بەردەست نییە. دەکرێت تێخستنی دەقی کۆن لە ڕێکخستنەکانی تێخستن هەڵبژێردرێت.</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>گواستنەوەی کلیپبۆرد هەڵوەشێنرایەوە.</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>گواستنەوەی کلیپبۆرد پێویستی بە پەیوەندییەکی جووتکراو و پارێزراوی خانەخوێ هەیە.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>دەقی کلیپبۆرد نادروستە یان لە 1 MiB تێدەپەڕێت.</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>پشتڕاستکردنەوەی کلیپبۆردی خانەخوێ نادروست بوو. هیچ لکاندنێک نەنێردرا.</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>گواستنەوەی کلیپبۆرد سەرکەوتوو نەبوو. هیچ لکاندنێک نەنێردرا.</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>کلیپبۆردی ناوخۆیی هیچ دەقێکی تێدا نییە. بۆ گواستنەوەی فایل «ناردنی فایل» بەکاربهێنە.</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>بۆ بارکردنی بەشە ڕۆژانەکان زانیاریی پاشەکەوتکراوی API ی Corvantis پێویستە.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>نوێکردنەوەی بەشەکان سەرکەوتوو نەبوو: هەژماری Corvantis ناسێنەری VM ی نەگەڕاندەوە.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>نوێکردنەوەی بەشەکان سەرکەوتوو نەبوو: %1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>گواستنەوەی کلیپبۆرد دەستی پێنەکرد. هیچ لکاندنێک نەنێردرا؛ دووبارە هەوڵ بدەرەوە.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;بەڵێ</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;نەخێر</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>باشە</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>یارمەتی</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation>دەرچوون لە %1...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>فایلەکانی خانەخوێ</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>سەرەوە</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>نوێکردنەوە</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>دواتر</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>پاشەکەوت لە:</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>فۆڵدەری مەبەستی ناوخۆیی هەبوو</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>هەڵبژاردن…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>هەڵبژاردنی شوێنی داگرتن</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>ناکۆکییە ناوخۆییەکان:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>هەردووکیان بهێڵەوە</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>تێپەڕاندنی هەبووەکان</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>جێگرتنەوەی هەبووەکان</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>تەنها ناوچەی داگرتنی ڕێکخراوی خانەخوێ پیشان دەدرێت. Alt+L شوێنی مەبەستی ناوخۆیی دەستکاری دەکات؛ Alt+D تۆمارە هەڵبژێردراوەکە دادەگرێت.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>کردنەوە</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>داگرتن</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>هەوڵی چوونەژوورەوەی سەرنەکەوتووی زۆر. تکایە پێش هەوڵدانەوە 24 کاتژمێر چاوەڕێ بکە.</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>زانیاریی چوونەژوورەوە نادروستە</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>ڕێژەکە سنووردار کرا. تکایە دواتر دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>کاتی داواکاری تەواو بوو</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>ناسینەوە سەرکەوتوو نەبوو</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>ناسینەوە سەرکەوتوو نەبوو (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>هەڵکردن لە دوورەوە</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>هەژمارەکەت بنووسە بۆ هەڵکردنی ئەم کۆمپیوتەرە یارییە</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>ناوی بەکارهێنەر یان ناسێنەر</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>تێپەڕەوشە یان تۆکنی نهێنی</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>پاشەکەوتکردنی زانیاریی چوونەژوورەوە بۆ جاری داهاتوو</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>هەڵکردن</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
</context>
<context>
    <name>RenameHostDialog</name>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>ناوی نوێی ئەم کۆمپیوتەرە بنووسە:</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>تکایە لانیکەم یەک فایل هەڵبژێرە.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>باشە</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
    <message>
        <source>Choose local files or folders to upload to %1:</source>
        <translation>فایل یان فۆڵدەری ناوخۆیی هەڵبژێرە بۆ بارکردن بۆ %1:</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>سڕینەوەی فایلە هەڵبژێردراوەکان</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/path/to/file (یەک لە هەر دێڕێکدا)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>گەڕان…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>هەڵبژاردنی فایل بۆ بارکردن</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>فۆڵدەر…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>هەڵبژاردنی فۆڵدەر بۆ بارکردن</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>فایل یان فۆڵدەر هەڵبژێرە، یان لەسەر کۆمپیوتەرێکی جووتکراو دایانبنێ. فۆڵدەرەکان پێکهاتەی خۆیان دەپارێزن. Ctrl+Enter بار دەکات.</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>هەڵبژاردنی فایلەکان</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>داخستن</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>سەرەوە</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>زیادکردنی ئەم فۆڵدەرە</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>سڕینەوە</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>زیادکردنی هەڵبژێردراوەکان</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>هەڵبژێردراو: 1 فایل</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>هەڵبژێردراو: %1 فایل</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>بەهۆی هەڵبژاردنت بۆ ناچارکردنی AV1 بەبێ پشتگیریی GPU، دیکۆدکردنی نەرمەکاڵا بەکاردێت. لەوانەیە ئەمە ببێتە هۆی خراپیی کارایی پەخش.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>نەرمەکاڵای خانەخوێ یان GPU ەکەت پشتگیریی کۆدکردنی AV1 ناکات.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>بەهۆی هەڵبژاردنت بۆ ناچارکردنی HEVC بەبێ پشتگیریی GPU، دیکۆدکردنی نەرمەکاڵا بەکاردێت. لەوانەیە ئەمە ببێتە هۆی خراپیی کارایی پەخش.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>کۆمپیوتەری خانەخوێکەت پشتگیریی کۆدکردنی HEVC ناکات.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>بەهۆی هەڵبژاردنت بۆ ناچارکردنی H.264 بەبێ پشتگیریی GPU، دیکۆدکردنی نەرمەکاڵا بەکاردێت. لەوانەیە ئەمە ببێتە هۆی خراپیی کارایی پەخش.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>کۆمپیوتەری خانەخوێ و کۆمپیوتەری کلاینتەکەت پشتگیریی هەمان کۆدێکە ڤیدیۆییەکان ناکەن. لەوانەیە ئەمە ببێتە هۆی خراپیی کارایی پەخش.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>GPU ی کلاینتەکەت پشتگیریی دیکۆدکردنی H.264 ناکات. لەوانەیە ئەمە ببێتە هۆی خراپیی کارایی پەخش.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>HDR بە کۆدێکی H.264 پشتگیری ناکرێت.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>GPU ی ئەم کۆمپیوتەرە پشتگیریی دیکۆدکردنی HEVC یان AV1 ی 10-بیت بۆ پەخشی HDR ناکات.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>کۆمپیوتەری خانەخوێکەت پشتگیریی پەخشی HDR ناکات.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>بەهۆی هەڵبژاردنت بۆ ناچارکردنی HDR بەبێ پشتگیریی GPU، دیکۆدکردنی نەرمەکاڵا بەکاردێت. لەوانەیە ئەمە ببێتە هۆی خراپیی کارایی پەخش.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>GPU ی ئەم کۆمپیوتەرە پشتگیریی دیکۆدکردنی AV1 Main10 بۆ پەخشی HDR ناکات.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>GPU ی ئەم کۆمپیوتەرە پشتگیریی دیکۆدکردنی HEVC Main10 بۆ پەخشی HDR ناکات.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>کۆمپیوتەری خانەخوێ و کۆمپیوتەری کلاینتەکەت پشتگیریی هەمان کۆدێکە ڤیدیۆییەکانی HDR ناکەن.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>کۆمپیوتەری خانەخوێکەت پشتگیریی پەخشی YUV 4:4:4 ناکات.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>کۆمپیوتەری خانەخوێکەت پشتگیریی پەخشی YUV 4:4:4 بۆ کۆدێکی ڤیدیۆیی هەڵبژێردراو ناکات.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>بەهۆی هەڵبژاردنت بۆ ناچارکردنی YUV 4:4:4 بەبێ پشتگیریی GPU، دیکۆدکردنی نەرمەکاڵا بەکاردێت. لەوانەیە ئەمە ببێتە هۆی خراپیی کارایی پەخش.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>GPU ی ئەم کۆمپیوتەرە پشتگیریی دیکۆدکردنی YUV 4:4:4 بۆ کۆدێکی ڤیدیۆیی هەڵبژێردراو ناکات.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>ڕێکخستنی دەنگی دەوروبەری هەڵبژێردراوت لەلایەن ئامێری دەنگی ئێستاوە پشتگیری ناکرێت.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>کردنەوەی ئامێری دەنگ سەرکەوتوو نەبوو. لەم دانیشتنەدا دەنگ بەردەست نابێت.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>وەشانی GeForce Experience لەسەر %1 لەلایەن ئەم وەشانەی Corvantis Client ەوە پشتگیری ناکرێت. بۆ پەخشکردن لە %1 دەبێت Corvantis Client نوێ بکەیتەوە.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>هەڵبژاردنت بۆ چالاککردنی دۆخی مشکی ڕوومێزی دوور لەوانەیە لە یارییەکاندا کێشە دروست بکات.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>هەڵبژاردنی ڕێکخستنت بۆ ناچارکردنی دیکۆدکردنی نەرمەکاڵا لەوانەیە ببێتە هۆی خراپیی کارایی پەخش.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>بۆ پەخشی 4K، GeForce Experience 3.0 یان بەرزتر پێویستە.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>دەسکێکی یاریی بەستراو نەخشەی نییە و بەکارناهێنرێت. بۆ چارەسەرکردن سەردانی لاپەڕەی یارمەتی بکە.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>GPU ی کۆمپیوتەری خانەخوێکەت پشتگیریی پەخشی ڤیدیۆ بە ڕوونیی سەرووی 4K ناکات.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>ڕوونیی ڤیدیۆی سەرووی 4K لەلایەن کۆدێکی H.264 ەوە پشتگیری ناکرێت.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>هەڵبژاردنی کۆدێک و ڕێکخستنی ناچارکردنی دیکۆدکردنی ڕەقەکاڵا گونجاو نین. GPU ی ئەم کۆمپیوتەرە پشتگیریی دیکۆدکردنی کۆدێکە هەڵبژێردراوەکەت ناکات.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>هەڵبژاردنت بۆ ناچارکردنی دیکۆدکردنی ڕەقەکاڵا جێبەجێ ناکرێت چونکە GPU ی ئەم کۆمپیوتەرە پشتگیریی دیکۆدکردنی ڕەقەکاڵای نییە.</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>شاشەی ناوخۆیی هەڵبژێردراو گۆڕاوە یان بەردەست نییە. لەسەر ئەو شاشەیەی دەتەوێت بەکاری بهێنیت دووبارە دەست پێبکەرەوە.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>هیچ ڤیدیۆیەک لە خانەخوێوە وەرنەگیرا.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>دیواری ئاگر و یاساکانی ئاڕاستەکردنی دەروازەکەت بۆ ئەم دەروازانە بپشکنە: %1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>پەیوەندیی تۆڕەکەت باش کار ناکات. ڕێکخستنی ڕێژەی بیتی ڤیدیۆ کەم بکەرەوە یان پەیوەندییەکی خێراتر تاقی بکەرەوە.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>لە کاتی دەستپێکردنی پەخشدا شتێک لەسەر کۆمپیوتەری خانەخوێکەت هەڵە بوو.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>دڵنیابە هیچ ناوەڕۆکێکی پارێزراو بە DRM لەسەر کۆمپیوتەری خانەخوێکەت کراوە نییە. دەتوانیت دەستپێکردنەوەی کۆمپیوتەری خانەخوێش تاقی بکەیتەوە.</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>کۆمپیوتەری خانەخوێ هەڵەیەکی کوشندەی کۆدکردنی ڤیدیۆی ڕاگەیاند.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>ناچالاککردنی دۆخی HDR، گۆڕینی ڕوونیی پەخش، یان گۆڕینی ڕوونیی شاشەی کۆمپیوتەری خانەخوێکەت تاقی بکەرەوە.</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>پەیوەندی کۆتایی پێهات</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>کۆدی هەڵە: %1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>پەیوەندیی خاو بە کۆمپیوتەرەکەوە
ڕێژەی بیت کەم بکەرەوە</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>پەیوەندیی لاواز بە کۆمپیوتەرەکەوە</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>شاشەی ناوخۆیی لە کاتی دەستپێکردندا گۆڕا. پەخشەکە لەسەر شاشە هەڵبژێردراوەکەت دووبارە دەست پێبکەرەوە.</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>چاوەڕوانی تەواوبوونی بووتکردنی VM (هەوڵی %1)</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>VM کار دەکات، بەڵام خزمەتگوزاریی پەخش (Corvantis Host) لەناویدا وەڵام ناداتەوە. کۆنسۆڵی VM بکەرەوە و دڵنیابە Corvantis Host لە میوانەکەدا دامەزراوە و کار دەکات، پاشان دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>خانەخوێ هەڵەی گەڕاندەوە: %1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>ناتوانرێت دیکۆدەری ڤیدیۆ دەست پێبکرێت. تکایە ڕێکخستنەکانی پەخش بپشکنە و دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>Vulkan سەرکەوتوو نەبوو و هیچ نیشاندەرێکی HDR ی گونجاو بەردەست نییە. بە فۆرماتێکی ڤیدیۆی پشتگیریکراو دووبارە پەیوەست ببەوە.</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>پەنجەرەی دیکۆدەر لەسەر شاشەیەکی تر کرایەوە. ڕێکخستنی شاشە لەسەر شاشە هەڵبژێردراوەکەت دووبارە تاقی بکەرەوە.</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>دۆخی مشکی دەسکی یاری چالاکە
بۆ ناچالاککردن Start درێژ دابگرە</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>شاشەی هەڵبژێردراو یان دۆخی ڕەسەنەکەی گۆڕاوە. ڕێکخستنی شاشە لەسەر ئەو شاشەیەی دەتەوێت دووبارە تاقی بکەرەوە.</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>شاشەی ناوخۆیی پێش کرانەوەی پەنجەرەی پەخش گۆڕا. لەسەر شاشە هەڵبژێردراوەکەت دووبارە دەست پێبکەرەوە.</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>شاشەی هەڵبژێردراو لە کاتی دروستکردنی پەنجەرەی پەخشدا گۆڕا. لەسەر شاشە هەڵبژێردراوەکەت دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>ناتوانرێت لەسەر شاشەی هەڵبژێردراو پڕشاشە بکرێتەوە: %1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>بەڕێوەبەری پەنجەرە پەخشەکەی خستە سەر شاشەیەکی تر. لەسەر شاشە هەڵبژێردراوەکە دووبارە هەوڵ بدەرەوە؛ لە Wayland پڕشاشە یان یاسای دانانی پەنجەرەی کۆمپۆزیتەر بەکاربهێنە.</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>مایک بێدەنگە</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>ڕێککەوتنی کلیپبۆردی ڕەسەن سەرنەکەوت. پێش دووبارە هەوڵدانەوە دووبارە پەیوەندی بکەرەوە.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>دەقی کلیپبۆرد نادروستە یان لە 1 MiB تێدەپەڕێت. بۆ ناوەڕۆکی گەورەتر «ناردنی فایل» بەکاربهێنە.</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>کلیپبۆرد بۆ خانەخوێ دەنێردرێت…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>گواستنەوەیەکی کلیپبۆرد لە ئێستادا بەردەوامە.</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>کامێرا چالاکە - Ctrl+Alt+Shift+B: کوژاندنەوە</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>کلیپبۆردی خانەخوێ ئامادەیە. لکاندنی خۆکار دوای تێخستن یان گۆڕینی سەرنج هەڵوەشایەوە؛ کرداری «لکاندن»ی بەرنامەکە بەکاربهێنە.</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>کلیپبۆردی خانەخوێ ئامادەیە.</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>کلیپبۆردی خانەخوێ ئامادەیە، بەڵام کلیلەکانی لکاندن نەنێردران. کرداری «لکاندن»ی بەرنامەکە بەکاربهێنە.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>ڕێکخستنەکان</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Corvantis Client cannot open its window: no X11 or Wayland session and no DRM display device was found. Start it in a desktop session, or use one of the command-line actions that need no window (see --help).</source>
        <translation>Corvantis Client ناتوانێت پەنجەرەکەی بکاتەوە: هیچ دانیشتنێکی X11 یان Wayland و هیچ ئامێرێکی پیشاندانی DRM نەدۆزرایەوە. لە دانیشتنێکی ڕوومێزدا دەستی پێبکە، یان یەکێک لەو کردارانەی هێڵی فەرمان بەکاربهێنە کە پەنجەرەیان پێویست نییە (سەیری --help بکە).</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>بەردەوامکردنی %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>دەستپێکردنی %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>دەستپێکردنی %1 سەرکەوتوو نەبوو: هەڵەی %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>دیواری ئاگر و یاساکانی ئاڕاستەکردنی دەروازەکەت بۆ ئەم دەروازانە بپشکنە: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>پەیوەندیی ئینتەرنێتی ئەم کۆمپیوتەرە ڕێگری لە Corvantis Client دەکات. لەوانەیە پەخش لە ڕێگەی ئینتەرنێتەوە کار نەکات تا بەم تۆڕەوە پەیوەست بێت.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>ئامۆژگاری:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>%1 دابگرە بۆ پچڕاندنی دانیشتنەکەت</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>شاشەی کلاینت لە کاتی ڕێکخستندا گۆڕا. پەخشەکە دووبارە دەست پێبکەرەوە بۆ گونجاندن لەگەڵ شاشە نوێیەکە.</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>پەخشێک بە ناردنی جۆیستیک/سووکانی چالاک دەست پێبکە بۆ کۆکردنەوەی دەستنیشانکردنی ئامێر.</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>فۆڵدەری بەڵگەنامەکان بەردەست نییە.</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>ناتوانرێت ڕاپۆرتی دەستنیشانکردن دروست بکرێت.</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>ناتوانرێت ڕاپۆرتی دەستنیشانکردن تەواو بکرێت.</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>دەستنیشانکردن پاشەکەوت کرا: %1</translation>
    </message>
</context>
<context>
    <name>SunshineCredentialsDialog</name>
    <message>
        <source>Sunshine Credentials – %1</source>
        <translation>زانیاریی چوونەژوورەوەی Sunshine – %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>زانیاریی چوونەژوورەوەی Sunshine</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>زانیاریی چوونەژوورەوەی ڕووکاری وێبی Sunshine بۆ ئەم خانەخوێیە بنووسە</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ناوی بەکارهێنەر</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>تێپەڕەوشە</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>پاشەکەوتکردنی زانیاریی چوونەژوورەوە بۆ جاری داهاتوو</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>پاشەکەوتکردن و هەوڵدانەوە</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
</context>
<context>
    <name>SystemProperties</name>
    <message>
        <source>Display %1</source>
        <translation>شاشەی %1</translation>
    </message>
</context>
<context>
    <name>TransfersDialog</name>
    <message>
        <source>File transfers</source>
        <translation>گواستنەوەی فایلەکان</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>لە ڕیزدا</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>پلاندانانی فۆڵدەر</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>ئامادەکردن</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>ناردن</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>وەرگرتن</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>پاشەکەوتکردن / پشتڕاستکردنەوە</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>هەڵوەشێنرایەوە</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>ڕاگیراو</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>پچڕاو — دەتوانرێت بەردەوام بێت</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>سەرکەوتوو نەبوو</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>تەواوبوون پشتڕاست نەکراوەتەوە</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>تەواو</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>چاوەڕوانی پێداچوونەوە</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>تێپەڕێنرا</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>نزیکەی %1 چ ماوە</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>%1 گواستنەوە چاوەڕوانن. داخستنی ئەم پانێڵە بەردەوامیان دەهێڵێت.</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>%1 گواستنەوە دەتوانرێت بەردەوام بن. پەیامی هەر گواستنەوەیەک بپشکنە و ئەگەر پێویست بوو دەستگەیشتن بە فایل یان فۆڵدەر بگەڕێنەوە؛ سنوورەکانی هەڵگرتنی خانەخوێ جێبەجێ دەبن.</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>گواستنەوەکان و ئەنجامەکان لە دوای دەستپێکردنەوەی کلاینتیش پاشەکەوت دەمێننەوە تا دەیانسڕیتەوە.</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>ناکۆکییەکانی بارکردن:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>هەردووکیان بهێڵەوە</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>تێپەڕاندنی هەبووەکان</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>جێگرتنەوەی هەبووەکان</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>پانیی باند…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>پەسەندکردنی گواستنەوە پێداچوونەوەکراوەکان</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>بەردەوامکردنی هەموو</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>ڕاگرتنی هەموو</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>هەڵوەشاندنەوەی چاوەڕوانەکان</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>هەوڵدانەوەی سەرنەکەوتووەکان</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>سڕینەوەی تەواوبووەکان</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>سڕینەوەی مێژوو…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>شوێنی مەبەست: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>بەردەوامبوون</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>ڕاگرتن</translation>
    </message>
    <message>
        <source>Locate destination…</source>
        <translation>دۆزینەوەی شوێنی مەبەست…</translation>
    </message>
    <message>
        <source>Locate source…</source>
        <translation>دۆزینەوەی سەرچاوە…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>هەوڵدانەوەی بارکردن (لەوانەیە لەبەرگیراوەیەکی تر دروست بکات)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>هەوڵدانەوە</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>هێشتا هیچ گواستنەوەیەک نییە</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>لەسەر کۆمپیوتەرێکی جووتکراو «فایلەکان» بکەرەوە بۆ ناردنی فایل یان گەڕان لە فایلەکانی خانەخوێ. مێژووی گواستنەوەکانت لێرە دەردەکەوێت.</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>بۆ زیادکردنی فایل، لەسەر کۆمپیوتەرێکی جووتکراو «ناردنی فایل…» بەکاربهێنە.</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>مێژووی گواستنەوە بسڕدرێتەوە؟</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>هەموو تۆمارە ناچالاکەکان لادەبرێن، لەوانە گواستنەوە سەرنەکەوتوو، هەڵوەشێنراوە، ڕاگیراو و پچڕاوەکان. کاری ڕاگیراوی لابراو بەردەوام نابێتەوە. گواستنەوە کاراکان و ڕیزکراوەکان بەردەوامن و فایلە تەواوبووەکان دەمێننەوە. داتای گەڕاندنەوە کە بە سەلامەتی پاک ناکرێتەوە پارێزراو دەمێنێتەوە؛ داتای هەڵگیراوی خانەخوێ بە ئاسایی بەسەردەچێت.</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>پانیی باندی گواستنەوە</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>سنووری بارهەڵگر بە KiB/s (0 = بێسنوور). گۆڕانکارییەکان بۆ گواستنەوە چالاکەکان جێبەجێ دەبن.</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>کەمکردنەوە لە کاتی پەخشدا</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>دۆزینەوەی شوێنی مەبەستی ڕەسەن</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>دۆزینەوەی سەرچاوەی ڕەسەن</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>ئەگەر مۆڵەتی پۆرتاڵی فۆڵدەری مەبەستی ڕەسەن بەسەرچووە، دووبارە هەڵیبژێرەوە. فایلە شاراوەکانی گەڕاندنەوەی تێیدا بهێڵەوە. بەردەوامبوون خاوەندارێتیی فۆڵدەر و ناوەڕۆکی پاشەکەوتکراو دەپشکنێت؛ فۆڵدەرێکی تر ناتوانێت داگرتنێکی تەواونەبوو وەربگرێت.</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>ئەگەر مۆڵەتی پۆرتاڵی فایلی ڕەسەن بەسەرچووە، دووبارە هەڵیبژێرەوە، یان ڕێڕەوە ناوخۆییە نوێیەکەی بنووسە. بەردەوامبوون پێش ناردن ناوەڕۆکەکەی پشتڕاست دەکاتەوە.</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>فۆڵدەری مەبەستی ڕەسەن</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>ڕێڕەوی سەرچاوەی ناوخۆیی</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>گەڕان…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>دۆزینەوەی شوێنی داگرتن</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>دۆزینەوەی فۆڵدەری سەرچاوە</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>دۆزینەوەی فایلی سەرچاوە</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>نوێکردنەوەی ڕەگی سەرچاوە بۆ هەموو ئەم فۆڵدەرە ڕاگیراوە</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>نوێکردنەوە بۆ Corvantis Client بەردەستە: وەشانی %1</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>کردنەوە لە وێبگەڕەکەت</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>Corvantis Client نەیتوانی وێبگەڕێک لەسەر ئەم کۆمپیوتەرە بکاتەوە. خۆت ئەم ناونیشانە لە وێبگەڕێکدا بکەوە:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>لەبەرگرتنەوەی ناونیشان</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>کاتی کەمقەرەباڵغ</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>کاتی لووتکە</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>کاتژمێری بەکارهێنان بەردەست نییە.</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>پلانی بەکارهێنان بەردەست نییە. لە ڕێگەی «هەڵکردن لە دوورەوە»وە خۆت بناسێنە بۆ داگرتنی خشتەی ئەمڕۆ.</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>بەدواداچوونی بەکارهێنان ڕاگیرا.</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>دانیشتن کۆتایی دێت. کرێدیت بەکاربهێنە بۆ درێژکردنەوە</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>لە دەرەوەی پەنجەرەی تەرخانکردن (EST)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>دواتر: %1 لە %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>چالاک</translation>
    </message>
    <message>
        <source>Remaining: %1 (%2 s)</source>
        <translation>ماوە: %1 (%2 چ)</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>کاتی ماوە بەردەست نییە</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>سنووری گشتی: %1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>سنووری گشتی: --</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>هێنانی زانیاریی بەشی ڕۆژانە...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>هەوڵدانەوەی هێنانی بەش لە ماوەی %1 چرکەدا...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>کرێدیتی ماوە: %1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>ئاگادارکردنەوەی کرێدیت: کەمتر لە %1 کرێدیت ماوە.</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>کاتی ئێستا (EST): %1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>بارکردنی بەشی کاتژمێرەکان سەرکەوتوو نەبوو. تکایە نوێی بکەرەوە.</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>نوێکردنەوەی زانیاریی چوونەژوورەوەی Corvantis…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>خزمەتگوزاریی Corvantis دوای چوونەژوورەوە دووبارە داواکاریی بەشی ڕۆژانەی ڕەتکردەوە.</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>وەڵامی پلان ئۆبجێکتی JSON ی تێدا نییە</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>وەڵامی پلان پێناسەی پەنجەرەکانی تێدا نییە</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>خاڵی کۆتایی پلان هیچ پەنجەرەیەکی بەکارهاتووی نەگەڕاندەوە</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>کاتی کەمقەرەباڵغ (بنەڕەت)</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>کاتی لووتکە (بنەڕەت)</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>پلانی بەکارهێنانی بنەڕەت</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>وەڵامی پلان پەنجەرەی زۆر زیادی تێدایە</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>ئامێری خەیاڵی وەستا</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>کوژاندنەوەی ئامێری خەیاڵی</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>VM ئامادەیە بۆ پەیوەستبوون</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>ئامادەکردنی ئامێری خەیاڵی</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>%1 وەستا. ئەگەر GPU ی AMD گوازرابووەوە، وەستاندنی VM ئەو GPU یە بۆ بەرنامەکانی خانەخوێ ناگەڕێنێتەوە. خانەخوێ بکوژێنەوە، کوژانەوەی کارەبا پشتڕاست بکەرەوە، شەش خولەک چاوەڕێ بکە، پاشان پێش بەکارهێنانی بەرنامەکانی GPU ی خانەخوێ دۆخی Gaming/Bare Metal دەست پێبکە.</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>داواکردنی کوژاندنەوەی یەکسەری %1 و چاوەڕوانی پشتڕاستکردنەوە.</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>داواکردنی کوژاندنەوەی ڕێکوپێکی %1 و چاوەڕوانی کوژانەوەی سیستەمی کارپێکەرەکەی.</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>گواستنەوەی GPU چالاکە و خزمەتگوزاریی Corvantis Host ی میوان دەگاتێ. کاتێک دەتەوێت پەیوەست بیت ڕوومێز یان بەرنامەیەک هەڵبژێرە.</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>پشکنینی تەرخانکردنی GPU و چاوەڕوانی Corvantis Host لەناو VM. لەوانەیە خانەخوێ لە کاتی ئامادەکردنی GPU دا بۆ ماوەیەکی کورت پەیوەندیی بپچڕێت. ئەمە لەوانەیە تا چوار خولەک بخایەنێت.</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>ئامادەکردنی VM پەخش دەست پێناکات. دوای ئامادەبوونی، ڕوومێز یان بەرنامەیەک هەڵدەبژێریت.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تەواو</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>وەستاندنی چاوەڕوانی</translation>
    </message>
</context>
<context>
    <name>VmTransitionManager</name>
    <message>
        <source>The selected VM did not confirm shutdown within 240 seconds. Check its status before trying again.</source>
        <translation>VM ی هەڵبژێردراو لە ماوەی 240 چرکەدا کوژانەوەی پشتڕاست نەکردەوە. پێش هەوڵدانەوە دۆخەکەی بپشکنە.</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>VM لە ماوەی 240 چرکەدا ئامادە نەبوو. تەرخانکردنی GPU و خزمەتگوزاریی Corvantis Host لەناو VM بپشکنە. لەوانەیە VM هێشتا دەست پێبکات.</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>خانەخوێ بڕوانامەیەکی جیاوازی لە هی جووتکراو پیشان دا.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>ناونیشانی خانەخوێ نەزانراوە. خانەخوێ نوێ بکەرەوە و دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>خانەخوێ بڕوانامەی چەسپاوی نییە. پێش گۆڕینی دۆخەکەی لەگەڵی جووت ببە.</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>کوژاندنەوەی خانەخوێ سەرکەوتوو نەبوو: %1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>ناسینەوە سەرکەوتوو نەبوو. زانیاریی چوونەژوورەوەی هەڵگیراوی خانەخوێ بپشکنە.</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>ناسنامەی VM بەردەست نییە. پێش وەستاندنی، لیستی VM نوێ بکەرەوە.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>خانەخوێ بڕوانامەی چەسپاوی نییە. پێش وەستاندنی VM لەگەڵی جووت ببە.</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>پشتڕاستکردنەوەی VM ی هەڵبژێردراو پێش کوژاندنەوە...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>VM ی هەڵبژێردراو نەما، گۆڕدرا، یان پشتڕاست نەکرایەوە. هیچ داواکارییەکی تری وەستاندن نانێردرێت. لیستی VM نوێ بکەرەوە.</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>Corvantis Host نوێ بکەرەوە بۆ پشتگیریی وەستاندنی VM بە پشکنینی ناسنامە.</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>چاوەڕوانی کوژانەوەی سیستەمی کارپێکەری VM ی هەڵبژێردراو...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>دۆخی کارەبای VM ی هەڵبژێردراو پشتڕاست نەکرایەوە. پێش وەستاندنی دۆخەکەی نوێ بکەرەوە.</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>وەڵامی کوژاندنەوە پچڕا — پشکنینی VM ی هەڵبژێردراو...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>وەستاندنی VM سەرکەوتوو نەبوو: %1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>وەڵامی چاوەڕواننەکراو لە خانەخوێ لە کاتی وەستاندنی VM</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>خانەخوێ ناسنامەی VM ی هەڵبژێردراوی پشتڕاست نەکردەوە. پێش هەوڵدانەوە دۆخەکەی نوێ بکەرەوە.</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>VM وەستا. ئەگەر GPU ی AMD گوازرابووەوە، گەڕانەوە بۆ بەرنامەکانی GPU ی خانەخوێ پێویستی بە کوژاندنەوەی خانەخوێ، پشتڕاستکردنەوەی کوژانەوەی کارەبا، شەش خولەک چاوەڕوانی، پاشان دەستپێکردنی Gaming/Bare Metal هەیە.</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>ناسنامەی خانەخوێ بەردەست نییە. پێش ئامادەکردنی VM خانەخوێ نوێ بکەرەوە.</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>ناسنامەی VM و ئامادەیی GPU پشتڕاست نەکراونەتەوە. لیستی VM نوێ بکەرەوە؛ ئەگەر زانیاریی ئامادەیی هێشتا بەردەست نییە Corvantis Host نوێ بکەرەوە.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>خانەخوێ بڕوانامەی چەسپاوی نییە. پێش ئامادەکردنی VM لەگەڵی جووت ببە.</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>پشکنینی ئامادەیی GPU ی VM...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>خانەخوێ وەڵامێکی نادروستی ئامادەیی VM ی گەڕاندەوە.</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>ناسنامەی خانەخوێ گۆڕاوە یان ڕاپۆرتکردنی ئامادەیی پشتگیری ناکرێت. خانەخوێ نوێ بکەرەوە و Corvantis Host نوێ بکەرەوە.</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>ئامادەیی GPU بۆ ئەم VM ە پشتڕاست ناکرێتەوە. لیستی VM نوێ بکەرەوە و دڵنیابە Corvantis Host پشتگیریی ئامادەیی بۆ هەر VM ێک دەکات.</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>چاوەڕوانی خانەخوێ بۆ نوێکردنەوەی ئامادەیی GPU ی ئەم VM ە...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>VM ی هەڵبژێردراو گۆڕدرا. لە لیستی نوێکراوەی بەرنامەکان دووبارە هەڵیبژێرەوە.</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>هیچ GPU ێکی فیزیکی لەسەر ئەم خانەخوێیە بەردەست نییە. دۆخی Gaming/Bare Metal بە کۆنترۆڵەکانی کارەبای هەبوو دەست پێبکە، پاشان دووبارە VM ئامادە بکە.</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>ئامادەیە بۆ پەیوەستبوون — گواستنەوەی GPU چالاکە</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>GPU بۆ ئەم VM ە تەرخان نەکراوە. پێش ئامادەکردنی ئەم VM ە بپشکنە کام VM خاوەنیەتی.</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>VM لە کاتی ئامادەکردنی GPU دا هەڵەیەکی ڕاگەیاند.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>ئامادەکردنی گواستنەوەی GPU...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>GPU تەرخانکرا — چاوەڕوانی پرۆکسیی پەیوەندیی میوان...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>GPU تەرخانکرا — چاوەڕوانی Corvantis Host لەناو VM...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>پشکنینی خاوەندارێتیی GPU، ROM، فیرموێر و گونجانی یاریدەدەری VM...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>ناسینەوە لە کاتی پێشپشکنینی GPU دا سەرکەوتوو نەبوو. زانیاریی چوونەژوورەوەی هەڵگیراوی خانەخوێ بپشکنە.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>پێشپشکنینی دەستپێکردنی GPU تەواو نەکرا. پەیوەندیی خانەخوێ بپشکنە و پێکهاتە گونجاوەکانی پشتگیریی VM ی Corvantis Host دابمەزرێنە.</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>خانەخوێ وەڵامێکی نادروستی پێشپشکنینی GPU ی گەڕاندەوە.</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>ئامادەکردنی GPU لەلایەن خانەخوێوە ڕێگری لێکرا.</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>ناسنامەی VM/خانەخوێ لە کاتی پێشپشکنینی GPU دا گۆڕا. لیستی VM نوێ بکەرەوە.</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>پێشپشکنینی GPU سەرکەوتوو بوو. ئەم VM ە کارایە پێویستی بە دەستپێکردنەوە هەیە بۆ بەستنی GPU.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>ئامادەکردنی گواستنەوەی GPU و دەستپێکردنی VM...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>پەیوەندیی خانەخوێ لە کاتی ئامادەکردندا پچڕا — چاوەڕوانی ئامادەیی VM...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>ئامادەکردنی VM داواکرا — چاوەڕوانی تەرخانکردنی GPU و Corvantis Host...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>وەڵامی خانەخوێ زۆر گەورە بوو.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>پێشپشکنینی دەستپێکردنی GPU تەواو نەکرا: %1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>پشکنینی WEBGPU</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>WEBGPU بەردەست نییە</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>WEBGPU نەپشکنراوە</translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Back</source>
        <translation>گەڕانەوە</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>وەشانی %1</translation>
    </message>
    <message>
        <source>Join our community on Discord</source>
        <translation>بەشداری کۆمەڵگاکەمان بکە لە Discord</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>زیادکردنی کۆمپیوتەری یاری</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>دەروازەی کڕیاران</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>تاقیکردنەوەی پەیوەندی</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>یارمەتی</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>ڕێکخستنەکان</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>زیادکردنی کۆمپیوتەر</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>یارمەتی، هەژمار و ئامرازەکان</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>یارمەتی و پشتگیری</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>دەروازەی کڕیاران</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>تاقیکردنەوەی خێرایی ئینتەرنێت</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>کۆمەڵگا لە Discord</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>گواستنەوەی فایلەکان (%1 چاوەڕوان)</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>گواستنەوەی فایلەکان</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>دڵنیایت دەتەوێت دەربچیت؟</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis Client هیچ دیکۆدەرێکی ڤیدیۆی خێراکراوی ڕەقەکاڵای کارای نەدۆزییەوە. لەوانەیە لەم ڕێکخستنەدا کارایی پەخشەکەت بە توندی دابەزێت.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>بۆ زانیاریی زیاتر دەربارەی چارەسەرکردنی ئەم کێشەیە کلیک لە دوگمەی یارمەتی بکە.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>خێراکردنی ڕەقەکاڵا لەسەر XWayland کار ناکات. بەردەوامبوون لەسەر XWayland لەوانەیە ببێتە هۆی خراپیی کارایی پەخش. کارپێکردن بە QT_QPA_PLATFORM=wayland تاقی بکەرەوە یان بگۆڕە بۆ X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>بۆ زانیاریی زیاتر کلیک لە دوگمەی یارمەتی بکە.</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>ئەم وەشانەی Corvantis Client بۆ کۆمپیوتەرەکەت باش نەکراوە. تکایە بۆ باشترین کارایی پەخش وەشانی &apos;%1&apos; ی Corvantis Client دابگرە.</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>Corvantis Client دەسکی یاریی بێ نەخشەی دۆزییەوە:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>بۆ زانیاری دەربارەی نەخشەکردنی دەسکەکانی یاری کلیک لە دوگمەی یارمەتی بکە.</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>گواستنەوەی فایلەکان: %1 چاوەڕوان — بینینی پێشکەوتن</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>گواستنەوەی فایلەکان چاوەڕوانی پێداچوونەوەن — کردنەوە</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>گواستنەوەی فایلەکان: %1 ڕاگیراو یان پچڕاو — بەردەوامبوون</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>گواستنەوەی فایلەکان تەواو بوون — بینینی ئەنجامەکان</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>ئەم کۆمپیوتەرە چیتر ئامادە نییە. کۆمپیوتەرە یارییەکان بپشکنە و دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>گواستنەوەی فایلەکان: %1 سەرنەکەوتوو — هۆکارەکە ببینە</translation>
    </message>
</context>
</TS>
