<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>गेमिंग पीसी जोड़ें</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>इस पीसी को नाम दें (वैकल्पिक)</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>हर बढ़िया पीसी का एक नाम होना चाहिए। आपके पीसी का क्या नाम है? (पूरी तरह वैकल्पिक)</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>गेमिंग पीसी का नाम (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>अपने होस्ट पीसी का IP पता दर्ज करें:</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>होस्ट IP पता</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>होस्ट IP जोड़ें</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>अपना गेमिंग पीसी चालू और पेयर करने के लिए साइन इन करें</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>जब तक आप सत्र सीमा नहीं बदलते, आपका गेमिंग पीसी 2 घंटे बाद अपने-आप बंद हो जाएगा। आप अपनी खाता साइट पर सीमा को 12 घंटे तक बढ़ा सकते हैं।</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>खाता साइट खोलें</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>उपयोगकर्ता नाम या पहचानकर्ता</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>पासवर्ड या गुप्त टोकन</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>Corvantis Host के लिए भी यही क्रेडेंशियल उपयोग करें</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>Corvantis Host क्रेडेंशियल</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>Corvantis Host उपयोगकर्ता नाम</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>Corvantis Host पासवर्ड</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>इस डिवाइस पर क्रेडेंशियल सहेजें</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>चालू करें और पेयर करें</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>इसके बजाय होस्ट IP उपयोग करें</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>स्वचालित पेयरिंग पर वापस जाएँ</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>उन्नत सेटिंग्स</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>वीडियो डिकोडर</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>स्वचालित (अनुशंसित)</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>सॉफ़्टवेयर डिकोडिंग बाध्य करें</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>हार्डवेयर डिकोडिंग बाध्य करें</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>वीडियो कोडेक</translation>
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
        <translation>AV1 (प्रायोगिक)</translation>
    </message>
    <message>
        <source>Enable HDR (Experimental)</source>
        <translation>HDR सक्षम करें (प्रायोगिक)</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>स्ट्रीम HDR-सक्षम होगी, लेकिन कुछ गेम में HDR मोड सक्षम करने के लिए आपके होस्ट पीसी पर HDR मॉनिटर की आवश्यकता हो सकती है।</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>इस पीसी पर HDR स्ट्रीमिंग समर्थित नहीं है।</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>YUV 4:4:4 सक्षम करें (प्रायोगिक)</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>डेस्कटॉप और टेक्स्ट-प्रधान गेम स्ट्रीम करने के लिए अच्छा, लेकिन तेज़ गति वाले गेम के लिए अनुशंसित नहीं।</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>बिटरेट सीमा हटाएँ (प्रायोगिक)</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>यह Sunshine होस्ट के साथ उपयोग के लिए अत्यधिक ऊँची वीडियो बिटरेट उपलब्ध कराता है। इसका उपयोग केवल Ethernet LAN कनेक्शन पर स्ट्रीमिंग करते समय करें।</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>स्थानीय नेटवर्क पर पीसी अपने-आप खोजें (अनुशंसित)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>ब्लॉक किए गए कनेक्शन अपने-आप पहचानें (अनुशंसित)</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>स्ट्रीमिंग के दौरान प्रदर्शन आँकड़े दिखाएँ</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>स्ट्रीमिंग के दौरान रीयल-टाइम स्ट्रीम प्रदर्शन जानकारी दिखाएँ।</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>स्ट्रीमिंग के दौरान आप इसे किसी भी समय Ctrl+Alt+Shift+S या Select+L1+R1+X से टॉगल कर सकते हैं।</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>प्रदर्शन ओवरले Steam Link या Raspberry Pi पर समर्थित नहीं है।</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Unavailable</source>
        <translation>उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>गेम फिर से शुरू करें</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>गेम बंद करें</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>GPU कनेक्शन के लिए VM तैयार करें</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>VM से कनेक्ट करें</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>गेम लॉन्च करें</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>सीधा लॉन्च</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>होस्ट चुनते ही यह ऐप तुरंत लॉन्च करें, ऐप चयन ग्रिड को छोड़कर।</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>गेम छिपाएँ</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>इस गेम को ऐप ग्रिड से छिपाएँ। छिपे हुए गेम देखने के लिए होस्ट पर राइट-क्लिक करें और %1 चुनें।</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>सभी ऐप्स देखें</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>VM रोकें</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>VM ज़बरदस्ती रोकें</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>चुना गया VM अब उपलब्ध नहीं है या उसकी पहचान बदल गई है। VM सूची रीफ़्रेश करें और उसे फिर से चुनें।</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>एक VM कार्रवाई पहले से जारी है।</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>कनेक्ट करने के लिए तैयार — GPU पासथ्रू सक्रिय</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>VM की स्थिति उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>GPU की तैयारी सत्यापित नहीं</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>GPU असाइन किया गया — अतिथि कनेक्शन की प्रतीक्षा</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>GPU तैयार करना आवश्यक</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>VM कनेक्ट करने के लिए तैयार नहीं है</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>GPU पासथ्रू सक्रिय रहते उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>ऑनलाइन और लॉन्च के लिए तैयार</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>VM शुरू हो रहा है</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>VM त्रुटि</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>GPU की तैयारी सत्यापित नहीं — जाँचने के लिए चुनें</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>GPU असाइन किया गया — Corvantis Host और कनेक्शन प्रॉक्सी की प्रतीक्षा</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>VM बिना GPU पासथ्रू के चल रहा है — तैयार करने के लिए चुनें</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>VM बंद है; इसे चुनने पर VM शुरू हो जाएगा</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>किसी VM के पास GPU होने पर उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>VM कार्रवाई की प्रतीक्षा</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>ऐप चल रहा है · फिर से शुरू करने के लिए तैयार</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>लॉन्च के लिए तैयार</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>फिर से शुरू करने के लिए तैयार · GPU पासथ्रू सक्रिय</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>कनेक्ट करने के लिए तैयार · GPU पासथ्रू सक्रिय</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>GPU असाइन किया गया · अतिथि की प्रतीक्षा</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>VM बंद है</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>चुना गया ऐप अब उपलब्ध नहीं है। कृपया इसे फिर से चुनें।</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>चल रहा ऐप बदल गया है। फिर से प्रयास करने से पहले ऐप सूची देखें।</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>चुना गया ऐप बदल गया है या अब लॉन्च के लिए तैयार नहीं है। कृपया इसे फिर से चुनें।</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>लगता है इस कंप्यूटर पर कोई ऐप्लिकेशन नहीं है या कुछ ऐप्लिकेशन छिपे हुए हैं</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>सभी ऐप्स / छिपे हुए सहित</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>आपके ऐप्स और वर्चुअल मशीनें</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>%1 प्रविष्टियाँ दिखाई गईं</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>क्या आप वाकई %1 बंद करना चाहते हैं? सहेजी न गई कोई भी प्रगति खो जाएगी।</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>ऐप कार्रवाई उपलब्ध नहीं</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>यह ऐप VM नहीं है और इसे VM के रूप में शुरू नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>कंप्यूटर</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>VM की पहचान उपलब्ध नहीं है। रोकने से पहले VM सूची रीफ़्रेश करें।</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>पुनः आरंभ डायलॉग नहीं खोला जा सका। कृपया Corvantis Client अपडेट करें या फिर से इंस्टॉल करें।</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>होस्ट का पता अज्ञात है। होस्ट रीफ़्रेश करें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>VM रोकें</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>VM ज़बरदस्ती रोकें</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>GPU पासथ्रू तैयार करें</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>%1 पासथ्रू GPU के बिना चल रहा है। इसे तैयार करने से VM पुनः आरंभ होगा और होस्ट स्ट्रीम बाधित हो सकती है। पहले अपना काम सहेजें। जारी रखें?</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>%1 को ज़बरदस्ती रोकें? यह VM को सामान्य शटडाउन के बिना तुरंत बंद कर देता है, जैसे बिजली का प्लग खींचना। सहेजा न गया काम खो जाएगा। जारी रखें?</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>%1 रोकें? इस VM में सहेजा न गया काम खो सकता है।</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>VM त्रुटि</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>कोई संग्रहीत क्रेडेंशियल नहीं</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>इस होस्ट के लिए कोई Sunshine क्रेडेंशियल संग्रहीत नहीं है। कृपया अपना उपयोगकर्ता नाम और पासवर्ड संग्रहीत करने के लिए सेटिंग्स में &quot;क्रेडेंशियल प्रबंधित करें&quot; का उपयोग करें, फिर से प्रयास करें।</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>ऑडियो सेटिंग्स</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>ऑडियो कॉन्फ़िगरेशन</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>स्टीरियो</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1 सराउंड साउंड</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1 सराउंड साउंड</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>स्ट्रीमिंग के दौरान होस्ट पीसी के स्पीकर म्यूट करें</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>यह सेटिंग लागू होने के लिए आपको अभी चल रहा कोई भी गेम पुनः आरंभ करना होगा</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>Corvantis Client सक्रिय विंडो न होने पर ऑडियो स्ट्रीम म्यूट करें</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>जब आप Alt+Tab से स्ट्रीम से बाहर जाते हैं या किसी दूसरी विंडो पर क्लिक करते हैं, तो Corvantis Client का ऑडियो म्यूट करता है।</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>स्वचालित पेयरिंग</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>अपना गेमिंग पीसी चालू और पेयर करने के लिए साइन इन करें</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>उपयोगकर्ता नाम या पहचानकर्ता</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>पासवर्ड या गुप्त टोकन</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>अगली बार के लिए क्रेडेंशियल सहेजें</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>चालू करें और पेयर करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>AutoPairFlow</name>
    <message>
        <source>Gaming PC</source>
        <translation>गेमिंग पीसी</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>त्रुटि हुई – संदेश देखें…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>कृपया उपयोगकर्ता नाम और पासवर्ड दोनों दर्ज करें।</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>Corvantis लॉगिन फिर से प्रयास किया जा रहा है…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API प्रमाणीकरण (ऑनलाइन कंट्रोल पैनल)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Corvantis पेयरिंग क्रेडेंशियल</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>शटडाउन प्रमाणीकरण</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>%1 के लिए क्रेडेंशियल सहेजे गए</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>पेयर हो गया, लेकिन %1 सहेजना विफल रहा। क्रेडेंशियल संग्रहण सेटिंग्स जाँचें।</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>पेयरिंग का समय समाप्त हो गया, जबकि Corvantis होस्ट अभी शुरू हो रहा था। कृपया कुछ सेकंड प्रतीक्षा करें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>गेमिंग पीसी ऑनलाइन – पेयरिंग जारी है…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>पेयर हो गया, लेकिन क्रेडेंशियल सहेजे नहीं जा सके। फिर से प्रयास करने के लिए &quot;क्रेडेंशियल प्रबंधित करें&quot; का उपयोग करें।</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>Corvantis क्रेडेंशियल आवश्यक – %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>Corvantis क्रेडेंशियल आवश्यक</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Corvantis उपयोगकर्ता नाम</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Corvantis पासवर्ड</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>फिर से प्रयास करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>BasicSettingsGroup</name>
    <message>
        <source>Basic Settings</source>
        <translation>बुनियादी सेटिंग्स</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>रिज़ॉल्यूशन और FPS</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>ये निश्चित मैन्युअल स्ट्रीमिंग मान हैं। पहचाने गए प्रीसेट हर मॉनिटर का पिक्सेल आकार दिखाते हैं; वे विंडो के अनुसार नहीं बदलते। जिस मॉनिटर पर आप स्ट्रीम शुरू करते हैं उस पर स्वचालित मिलान के लिए पीसी के डिस्प्ले सेटअप मेनू का उपयोग करें।</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>आपके पीसी या नेटवर्क कनेक्शन के लिए बहुत ऊँचे मान सेट करने से लैग, अटकन या त्रुटियाँ हो सकती हैं। स्ट्रीमिंग शुरू होने पर चुने गए मॉनिटर पर डिकोडर समर्थन जाँचा जाता है।</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>नेटिव: %1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>नेटिव (नॉच छोड़कर): %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>कस्टम</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>कस्टम (%1 FPS)</translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation>वीडियो बिटरेट:</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>वीडियो बिटरेट: %1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>धीमे कनेक्शन पर बिटरेट कम करें। छवि गुणवत्ता बढ़ाने के लिए बिटरेट बढ़ाएँ।</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>डिफ़ॉल्ट उपयोग करें (%1 Mbps)</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>डिस्प्ले मोड</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>फ़ुलस्क्रीन आम तौर पर सबसे अच्छा प्रदर्शन देता है, लेकिन बॉर्डरलेस विंडो macOS Spaces, Alt+Tab, स्क्रीनशॉट टूल, ऑन-स्क्रीन ओवरले आदि सुविधाओं के साथ बेहतर काम कर सकती है।</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>फ़ुलस्क्रीन</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>बॉर्डरलेस विंडो</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>विंडो</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(अनुशंसित)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>V-Sync अक्षम करने से एक फ़्रेम से भी कम रेंडरिंग विलंब संभव होता है, लेकिन स्क्रीन टियरिंग दिख सकती है</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>फ़्रेम पेसिंग</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>फ़्रेम पेसिंग बहुत जल्दी आने वाले फ़्रेम को रोककर माइक्रो-स्टटर कम करती है</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>कस्टम रिज़ॉल्यूशन GeForce Experience द्वारा आधिकारिक रूप से समर्थित नहीं हैं, इसलिए यह आपके होस्ट का डिस्प्ले रिज़ॉल्यूशन सेट नहीं करेगा। आपको गेम में रहते हुए इसे मैन्युअल रूप से सेट करना होगा।</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>आपके क्लाइंट या होस्ट पीसी द्वारा समर्थित न किए गए रिज़ॉल्यूशन स्ट्रीमिंग त्रुटियाँ पैदा कर सकते हैं।</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>कस्टम रिज़ॉल्यूशन दर्ज करें:</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>कस्टम फ़्रेम दर दर्ज करें:</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>वेब गेम खेलें</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>गेम पीसी से कनेक्ट करें</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>खारिज करें</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>इस गेमिंग पीसी को ज़बरदस्ती बंद करें (पुष्टि आवश्यक)।</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>यह सूचना खारिज करें।</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>%1 मि %2 सेकंड शेष</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>पृष्ठभूमि में शुरू हो रहा है</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>%1 शुरू करने की तैयारी…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>यह पीसी हटा दिया गया। फिर से शुरू करने के लिए कोई पीसी चुनें।</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>%1 कनेक्ट करने के लिए तैयार है। अपना गेम जब चाहें पूरा करें।</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>%1 अब ऑनलाइन नहीं है। इसकी स्थिति जाँचने के लिए गेमिंग पीसी पर लौटें।</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>%1 ऑनलाइन है, लेकिन इसके स्ट्रीमिंग सर्वर का संस्करण समर्थित नहीं है।</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>%1 शुरू हो रहा है — प्रतीक्षा करते हुए कोई वेब गेम खेलें।</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>%1 चालू करने के लिए अपना पावर-ऑन खाता दर्ज करें।</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>%1 जवाब दे रहा है। स्ट्रीमिंग सेवा जाँची जा रही है…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>स्टार्टअप निगरानी रुक गई। कनेक्ट करने से पहले पीसी की स्थिति जाँचें।</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>%1 के लिए ज़बरदस्ती शटडाउन की तैयारी…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>स्ट्रीमिंग सेवा अभी तैयार नहीं है। पीसी जाँचें और फिर से प्रयास करें।</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>कैमरा बंद।</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>चुना गया कैमरा उपलब्ध नहीं है। सेटिंग्स में कोई कैमरा चुनें।</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>कोई स्थानीय कैमरा नहीं मिला।</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>कैमरा शुरू हो रहा है…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>यह कैमरा चुना गया रिज़ॉल्यूशन/फ़्रेम दर उपलब्ध नहीं कराता। कोई समर्थित मोड चुनें।</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>कैमरा एक्सेस विफल रहा। अनुमतियाँ जाँचें और देखें कि कहीं कोई दूसरा ऐप्लिकेशन इसका उपयोग तो नहीं कर रहा।</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>कैमरा डिस्कनेक्ट हो गया या एक्सेस वापस ले लिया गया।</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>कैमरा उपलब्ध नहीं। Linux होस्ट पर कैमरा पासथ्रू सक्षम करें और फिर से कनेक्ट करें।</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>यह होस्ट चुना गया कैमरा मोड उपलब्ध नहीं कराता।</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 कैमरा ट्रांसपोर्ट बदला जा रहा है…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>कैमरा चालू - %1x%2, अधिकतम %3 FPS · %4 - Ctrl+Alt+Shift+B: बंद</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>कैमरा कैप्चर या अपलोड आगे नहीं बढ़ रहा।</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>कैमरा सत्र कॉन्फ़िगर नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>डिफ़ॉल्ट कैमरा</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>कैमरा कैप्चर चुने गए रिज़ॉल्यूशन या फ़ॉर्मेट से मेल नहीं खाता।</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>कैमरा फ़्रेम चुने गए मोड की सीमा से अधिक है।</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>कैमरा एन्कोडिंग विफल रही।</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>हार्डवेयर कैमरा एन्कोडिंग विफल रही।</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>कैमरा एन्कोडर से अप्रत्याशित आउटपुट।</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>कंप्रेस्ड कैमरा शुरू नहीं हो सका।</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>कैमरा पासथ्रू (Linux होस्ट)</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>सहेजा गया कैमरा (देखने के लिए रीफ़्रेश करें)</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>डिफ़ॉल्ट कैमरा</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>कैमरे रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>स्ट्रीम के दौरान कैमरा चालू या बंद करने के लिए Ctrl+Alt+Shift+B दबाएँ। हर सत्र में यह बंद से शुरू होता है। Qt 6.4+ Multimedia और Linux होस्ट पर कॉन्फ़िगर किया गया वर्चुअल कैमरा आवश्यक है। उपलब्ध होने पर कैमरे की H.264/H.265 स्ट्रीम उपयोग होती है, अन्यथा हार्डवेयर H.264, फिर JPEG संगतता। कैमरा स्थिति चुना गया पथ दिखाती है। ऊँचे मोड के लिए मेल खाती कैमरा क्षमताएँ और क्लाइंट, होस्ट व नेटवर्क का पर्याप्त थ्रूपुट आवश्यक है।</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>कैमरा रिज़ॉल्यूशन और फ़्रेम दर</translation>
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
        <translation>उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.</source>
        <translation>इस ऐप को Bare Metal मोड में लॉन्च करने से पहले होस्ट को बंद करना होगा। बंद करने के बाद, Bare Metal होस्ट को फिर से चालू करने से पहले 6 मिनट प्रतीक्षा करें।</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>गेम फिर से शुरू करें</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>गेम बंद करें</translation>
    </message>
</context>
<context>
    <name>ClassicPcGrid</name>
    <message>
        <source>WEB</source>
        <translation>वेब</translation>
    </message>
</context>
<context>
    <name>CliHost</name>
    <message>
        <source>Failed to connect to %1</source>
        <translation>%1 से कनेक्ट करना विफल रहा</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>कंप्यूटर %1 पेयर नहीं किया गया है। गेम सूची प्राप्त करने से पहले पेयर करने के लिए कृपया Corvantis Client खोलें।</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>पीसी से कनेक्शन स्थापित किया जा रहा है...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>पेयर किया जा रहा है... कृपया %2 पर &apos;%1&apos; दर्ज करें।</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>पेयरिंग सफलतापूर्वक पूरी हुई</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 पहले से पेयर है</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>%2 पर स्थित पीसी %1 को एक अलग पीसी के रूप में पेयर किया गया: यह %3 से अलग पीसी है, जिसे जैसा था वैसा ही छोड़ दिया गया। यदि %3 अब मौजूद नहीं है, तो उसे Corvantis Client में हटा दें।</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>पीसी से कनेक्शन स्थापित किया जा रहा है...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>ऐप बंद किया जा रहा है...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>ऐप्लिकेशन %1 नहीं मिला</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>पीसी से कनेक्शन स्थापित किया जा रहा है...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>ऐप सूची लोड हो रही है...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>क्या आप वाकई %1 बंद करना चाहते हैं? सहेजी न गई कोई भी प्रगति खो जाएगी।</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>कंप्यूटर %1 पेयर नहीं किया गया है। स्ट्रीमिंग से पहले पेयर करने के लिए कृपया Corvantis Client खोलें।</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>ऐप बंद करना विफल रहा, कारण: %1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>%1 की पहचान बदल गई है: यह अब वह प्रमाणपत्र प्रस्तुत नहीं करता जिसके साथ इसे पेयर किया गया था। यदि इसे फिर से इंस्टॉल किया गया था, तो इसे &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; से फिर से पेयर करें और वह PIN होस्ट पर दर्ज करें; अन्यथा इसे Corvantis Client में हटा दें।</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>%1, %2 पर उत्तर नहीं देता: वहाँ मौजूद पीसी %3 है, जो आपकी सूची का दूसरा पीसी है। यदि %1 अब मौजूद नहीं है, तो उसे Corvantis Client में हटा दें।</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>%1 अब ऐसी आईडी के साथ उत्तर देता है जिससे यह क्लाइंट उसके बारे में रखी जानकारी को नाम नहीं दे सकता, इसलिए उसका रिकॉर्ड जैसा था वैसा ही छोड़ दिया गया।</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>%1 पर स्थित पीसी आपकी सूची के दूसरे पीसी %2 की पहचान के साथ उत्तर देता है, इसलिए उसे जोड़ा नहीं गया और %2 को जैसा था वैसा ही छोड़ दिया गया। हर पीसी की अपनी पहचान होनी चाहिए: %1 पर स्थित पीसी पर होस्ट सॉफ़्टवेयर जाँचें, फिर उसे फिर से पेयर करें।</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>%1 अब आपकी सूची के दूसरे पीसी %2 की पहचान के साथ उत्तर देता है, इसलिए दोनों रिकॉर्ड जैसे थे वैसे ही छोड़ दिए गए। हर पीसी की अपनी पहचान होनी चाहिए: %1 पर होस्ट सॉफ़्टवेयर जाँचें, फिर उसे फिर से पेयर करें।</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>%1 पर स्थित पीसी %2 की पहचान के साथ उत्तर देता है, लेकिन वह दूसरा पीसी है, इसलिए उसका कुछ भी पेयर नहीं किया गया और %2 को जैसा था वैसा ही छोड़ दिया गया। हर पीसी की अपनी पहचान होनी चाहिए: %1 पर स्थित पीसी पर होस्ट सॉफ़्टवेयर जाँचें, फिर उसे फिर से पेयर करें।</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>ऑनलाइन</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ऑफ़लाइन</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>पेयर है</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>पेयर नहीं है</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>नाम: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>स्थिति: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>सक्रिय पता: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>स्थानीय पता: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>रिमोट पता: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6 पता: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>मैन्युअल पता: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC पता: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>पेयर स्थिति: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>चल रहे गेम की ID: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS पोर्ट: %1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>सिस्टम शटडाउन शुरू नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>अमान्य पीसी चयन।</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>यह पीसी अभी ऑफ़लाइन है।</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>इस पीसी के लिए होस्ट शटडाउन समर्थित नहीं है।</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>इस पीसी के लिए कोई पहुँच योग्य पता उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>होस्ट प्रमाणपत्र मौजूद नहीं है। पहले इस पीसी के साथ पेयर करें, फिर प्रयास करें।</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>होस्ट शटडाउन के लिए इस पीसी के सहेजे गए Sunshine क्रेडेंशियल आवश्यक हैं। क्रेडेंशियल संग्रहीत करने के लिए &quot;क्रेडेंशियल प्रबंधित करें&quot; का उपयोग करें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>शटडाउन की पुष्टि नहीं हुई: %1 ने जवाब नहीं दिया। हो सकता है यह पहले से बंद हो, या इस नेटवर्क से पहुँच योग्य न हो।</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>पहचान बदल गई</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>पहचान टकराव</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Username</source>
        <translation>उपयोगकर्ता नाम</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>सहेजा जा रहा है…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
</context>
<context>
    <name>CustomValueDialog</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>%1 से %2 तक की कोई पूर्ण संख्या दर्ज करें।</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>क्या आप वाकई &apos;%1&apos; हटाना चाहते हैं?</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>यह पीसी %1 पर है (%2)।</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>यह पीसी अब उपलब्ध नहीं है। रद्द करें और इसे फिर से चुनें।</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>इस क्लाइंट डिवाइस और इस पीसी के लिए डिस्प्ले सेटअप चुनें। स्वचालित मिलान उसी स्क्रीन का उपयोग करता है जहाँ आप स्ट्रीम शुरू करते हैं, 60 Hz / 60 FPS पर। इसे हर स्ट्रीम से पहले दोबारा जाँचा जाता है, खेलते समय कभी नहीं।</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>यह एक प्रॉक्सी के ज़रिए चलने वाला VM ऐप्लिकेशन है। इसका डिस्प्ले स्वचालित रूप से मिलाने के लिए VM की अपनी होस्ट प्रविष्टि के साथ पेयर करें और वहाँ डिस्प्ले सेटअप का उपयोग करें। भौतिक गेमिंग पीसी का डिस्प्ले नहीं बदला जाएगा। इस कनेक्शन के लिए अतिथि डिस्प्ले और क्लाइंट रिज़ॉल्यूशन मैन्युअल रूप से सेट करें।</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>मौजूदा मॉनिटर को नेटिव पिक्सेल मोड के साथ पहचाना नहीं जा सका। डिस्प्ले कनेक्शन जाँचें और स्वचालित फिर से आज़माएँ, या मैन्युअल चुनें।</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>मैन्युअल सेटअप आपकी क्लाइंट सेटिंग्स का रिज़ॉल्यूशन और FPS बनाए रखता है। होस्ट पर उसके ऑपरेटिंग सिस्टम की डिस्प्ले सेटिंग्स खोलें, स्ट्रीमिंग डिस्प्ले (Windows पर VDD) चुनें और वही रिज़ॉल्यूशन चुनें। 60 Hz और 60 FPS से शुरू करें। आप बाद में पीसी के डिस्प्ले सेटअप मेनू से यह विकल्प बदल सकते हैं।</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>आपकी मैन्युअल स्ट्रीमिंग सेटिंग्स का उपयोग हो रहा है।</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>60 Hz पर %1 × %2 लागू करने से पहले चुना गया पीसी जाँचा जा रहा है…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>होस्ट आपकी स्क्रीन के %1 × %2 रिज़ॉल्यूशन को 60 Hz पर समर्थन नहीं करता। नीचे से कोई समर्थित रिज़ॉल्यूशन चुनें (सबसे निकट पक्षानुपात पहले), या डिस्प्ले सेटिंग्स और क्लाइंट सेटिंग्स में दोनों ओर मैन्युअल रूप से सेट करें।</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>क्लाइंट और होस्ट को 60 Hz / 60 FPS पर %1 × %2 से मिलाया गया।</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>होस्ट अनुरोध लंबित रहते क्लाइंट मॉनिटर बदल गया। हो सकता है होस्ट मोड पहले ही बदल चुका हो। इसे जाँचें या ऊपर दिखाए गए मॉनिटर के लिए स्वचालित फिर से आज़माएँ।</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>क्लाइंट मॉनिटर बदल गया। स्वचालित मिलान ऊपर दिखाए गए मॉनिटर का उपयोग करेगा; इसके समर्थित मोड जाँचने के लिए फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>पेयर किया हुआ, प्रमाणपत्र-सत्यापित होस्ट कनेक्शन आवश्यक है। स्वचालित मिलान उपयोग करने से पहले इस पीसी के साथ पेयर करें।</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>होस्ट डिस्प्ले मोड लागू और सत्यापित किया जा रहा है…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>चुने गए होस्ट डिस्प्ले पर समर्थित मोड जाँचे जा रहे हैं…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>डिस्प्ले परिवर्तन की पुष्टि नहीं हुई। हो सकता है यह पहले ही लागू हो चुका हो। फिर से प्रयास करने से पहले होस्ट की डिस्प्ले सेटिंग्स जाँचें, या मैन्युअल क्लाइंट सेटिंग्स के साथ जारी रखें।</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>इस होस्ट ने सत्यापित डिस्प्ले-मोड सूची नहीं दी। डिस्प्ले मिलान समर्थन वाले होस्ट पर अपडेट करें, या मैन्युअल सेटअप का उपयोग करें: होस्ट की डिस्प्ले सेटिंग्स में स्ट्रीमिंग डिस्प्ले चुनें, फिर क्लाइंट सेटिंग्स में वही रिज़ॉल्यूशन और 60 FPS सेट करें।</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>इस होस्ट ने संगत डिस्प्ले-मोड सूची नहीं दी। होस्ट को डिस्प्ले मिलान समर्थन वाली रिलीज़ पर अपडेट करें, या मैन्युअल सेटअप का उपयोग करें: होस्ट की डिस्प्ले सेटिंग्स में स्ट्रीमिंग डिस्प्ले चुनें, फिर क्लाइंट सेटिंग्स में वही रिज़ॉल्यूशन और 60 FPS सेट करें।</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>डिस्प्ले प्रतिक्रिया चुने गए होस्ट से मेल नहीं खाई। कोई स्ट्रीम स्वचालित रूप से शुरू नहीं होगी।</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>होस्ट इस डिस्प्ले का मिलान नहीं कर सका। मैन्युअल सेटअप का उपयोग करें या होस्ट निष्क्रिय होने पर फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>स्वचालित डिस्प्ले नियंत्रण उपलब्ध नहीं है। होस्ट डिस्प्ले और क्लाइंट रिज़ॉल्यूशन मैन्युअल रूप से कॉन्फ़िगर करें।</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>होस्ट ने अधूरी डिस्प्ले पहचान जानकारी लौटाई। मैन्युअल सेटअप का उपयोग करें।</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>होस्ट ने अनुरोधित रिज़ॉल्यूशन और रीफ़्रेश दर की पुष्टि नहीं की। इसकी डिस्प्ले सेटिंग्स मैन्युअल रूप से जाँचें।</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>होस्ट ने अमान्य मोड सूची लौटाई।</translation>
    </message>
    <message>
        <source>%1 × %2 at 60 Hz</source>
        <translation>60 Hz पर %1 × %2</translation>
    </message>
</context>
<context>
    <name>DisplayMatchDialog</name>
    <message>
        <source>Display Setup</source>
        <translation>डिस्प्ले सेटअप</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>मॉनिटर %1: %2 × %3 नेटिव पिक्सेल। स्वचालित डिफ़ॉल्ट: 60 Hz / 60 FPS।</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>मॉनिटर %1: नेटिव पिक्सेल मोड उपलब्ध नहीं। मैन्युअल सेटअप का उपयोग करें या डिस्प्ले कनेक्शन जाँचकर फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>इस स्क्रीन और पीसी के लिए याद रखें</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>होस्ट डिस्प्ले कुछ पल के लिए खाली हो सकता है। अभी रद्द करने से होस्ट द्वारा पहले ही स्वीकार किया गया मोड परिवर्तन पूर्ववत नहीं होगा।</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>स्वचालित मिलान (अनुशंसित)</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>मैन्युअल सेटअप</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>चुना गया समर्थित रिज़ॉल्यूशन उपयोग करें</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>इस पीसी के लिए मैन्युअल सेटिंग्स उपयोग करें</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>स्वचालित मिलान फिर से आज़माएँ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>FileTransferManager</name>
    <message>
        <source>Cannot clear local download state; restore its destination access first.</source>
        <translation>स्थानीय डाउनलोड स्थिति साफ़ नहीं की जा सकती; पहले इसके गंतव्य की एक्सेस बहाल करें।</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>सहेजा गया ट्रांसफ़र इतिहास साफ़ नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>ट्रांसफ़र कतार सीमा</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>साफ़ करने के लिए कोई निष्क्रिय इतिहास नहीं। चल रहे और कतार में लगे ट्रांसफ़र रखे जाते हैं।</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>इतिहास साफ़ करने का इरादा सहेजा नहीं जा सकता। साफ़ करने से पहले क्लाइंट संग्रहण की एक्सेस बहाल करें।</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>%1 निष्क्रिय प्रविष्टियाँ साफ़ की गईं। चल रहे और कतार में लगे ट्रांसफ़र जारी हैं; पूरी हुई फ़ाइलें रखी गई हैं।</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>समीक्षा: %1 नई फ़ाइलें, %2 दोनों-रखें प्रतियाँ, %3 छोड़ी गईं, %4 बदली गईं, %5 फ़ोल्डर।</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>होस्ट की पहचान या पेयरिंग बदल गई। इच्छित होस्ट फिर से चुनें।</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>क्लाइंट बंद हुआ। रखे गए होस्ट सत्र अपने-आप समाप्त हो जाएँगे।</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>ट्रांसफ़र कतार सीमा पूरी हो गई। और जोड़ने से पहले पूरी हुई प्रविष्टियाँ साफ़ करें।</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>चुना गया होस्ट उपलब्ध नहीं है या अब पेयर नहीं है।</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>फ़ाइल एक्सेस दिए जाते समय चुना गया होस्ट बदल गया। इसे फिर से चुनें।</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>फ़ाइल चयन</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>होस्ट उपलब्ध नहीं या पेयर नहीं है।</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>अधिकृत होस्ट फ़ोल्डर पढ़ा जा रहा है…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>होस्ट की पहचान बदल गई; डाउनलोड करने से पहले रीफ़्रेश करें।</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>कोई मौजूदा स्थानीय गंतव्य फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>%1 प्रविष्टियाँ। %2 असमर्थित प्रविष्टियाँ छोड़ी गईं।</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>प्रविष्टियों का एक पृष्ठ दिखाया जा रहा है; आगे बढ़ने के लिए &quot;अगला&quot; उपयोग करें।</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>फ़ोल्डर चयन के दौरान होस्ट की पहचान बदल गई।</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>फ़ोल्डर अधूरा है या सीमाओं से अधिक है; समर्थित फ़ाइलें अलग-अलग चुनें।</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>अमान्य या गैर-पोर्टेबल होस्ट फ़ोल्डर मैनिफ़ेस्ट।</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>पूरी डाउनलोड योजना सहेजी नहीं जा सकती। संग्रहण बहाल करें और क्लाइंट पुनः आरंभ करें।</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>फ़ोल्डर डाउनलोड कतार में जोड़े गए।</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>रखे गए होस्ट डेटा को रद्द करने की प्रतीक्षा…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>स्थानीय रूप से रद्द किया गया। कोई भी अपुष्ट होस्ट सत्र अपने-आप समाप्त हो जाएगा।</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>अपलोड से पहले रोका गया।</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>लंबित रद्दीकरण फिर से प्रयास किया जा रहा है…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>फिर से शुरू होने की प्रतीक्षा…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>फिर से शुरू नहीं हो सकता: होस्ट उपलब्ध नहीं है या पेयरिंग बदल गई है।</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>होस्ट की पहचान बदल गई; होस्ट फ़ाइलें रीफ़्रेश करें।</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>फिर से प्रयास नहीं हो सकता: होस्ट उपलब्ध नहीं है या पेयरिंग बदल गई है। इच्छित होस्ट फिर से चुनें।</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>स्रोत स्थान अपडेट हुआ। फिर से शुरू करने पर मूल सामग्री सत्यापित होगी।</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>फ़ोल्डर एक्सेस अपडेट हुई। फिर से शुरू करने पर पहले शुरू की गई फ़ाइलें सत्यापित होंगी।</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>गंतव्य एक्सेस अपडेट हुई। जारी रखने से पहले फिर से शुरू करने पर मूल स्टेजिंग, डायरेक्टरी स्वामित्व और सामग्री सत्यापित होगी।</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>ट्रांसफ़र पुनर्प्राप्ति स्थिति सहेजी नहीं जा सकती। स्थानीय संग्रहण और अनुमतियाँ बहाल करें, फिर क्लाइंट पुनः आरंभ करें।</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>ट्रांसफ़र इतिहास डायरेक्टरी नहीं बनाई जा सकती।</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>ट्रांसफ़र इतिहास लॉक नहीं किया जा सकता; हो सकता है कोई दूसरा क्लाइंट इसका उपयोग कर रहा हो।</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>ट्रांसफ़र इतिहास लॉक खोला नहीं जा सकता।</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>लंबित इतिहास सफ़ाई पढ़ी नहीं जा सकती।</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>अमान्य लंबित इतिहास सफ़ाई; इसका पुनर्प्राप्ति डेटा सुरक्षित रखें।</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>साफ़ किए गए ट्रांसफ़र की पहचान अमान्य है।</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>फ़ोल्डर योजना पुनर्प्राप्त नहीं की जा सकती।</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>सहेजी गई फ़ोल्डर योजना अमान्य है।</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>फ़ोल्डर योजना की पहचान अमान्य है।</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>फ़ोल्डर योजना बहाल नहीं की जा सकती।</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>पुनर्प्राप्त फ़ोल्डर योजना कमिट नहीं की जा सकती।</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>सहेजी गई ट्रांसफ़र कतार अपनी सीमा से अधिक है।</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>रद्दीकरण बाधित हुआ। फिर से शुरू करने पर रद्दीकरण दोहराया जाएगा, अपलोड नहीं।</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>पिछला अपलोड पूरा हुआ या नहीं, यह अज्ञात है। फिर से प्रयास करने से पहले गंतव्य जाँचें।</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>ट्रांसफ़र बहाल हुआ। होस्ट और स्रोत की एक्सेस जाँचने के लिए फिर से शुरू करें।</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>फ़ोल्डर में असमर्थित या आरक्षित फ़ाइल नाम हैं।</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>लिंक या विशेष फ़ाइलों वाले फ़ोल्डर समर्थित नहीं हैं।</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>फ़ोल्डर 4096 आइटम, 32 स्तर या पथ-लंबाई की सीमा से अधिक है।</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>ट्रांसफ़र कतार सीमा पूरी हो गई।</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>पूरी फ़ोल्डर योजना सहेजी नहीं जा सकती। कोई फ़ोल्डर डेटा नहीं भेजा गया।</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>फ़ोल्डर योजना सहेजना पूरा नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>यह फ़ोल्डर एक बार में ट्रांसफ़र करने के लिए बहुत बड़ा है: इसकी %1 प्रविष्टियाँ उन %2 MiB से अधिक लेती हैं जो क्लाइंट एक फ़ोल्डर के लिए दर्ज कर सकता है। इसके सबफ़ोल्डर एक-एक करके ट्रांसफ़र करें।</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>एक ट्रांसफ़र सहेजने के लिए बहुत बड़ा है और रीस्टार्ट के बाद बहाल नहीं होगा।</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>कुछ सहेजे गए ट्रांसफ़र पढ़े नहीं जा सके और दिखाए नहीं गए हैं।</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>सत्यापित स्थानीय पूर्णता पुनर्प्राप्त हुई।</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>डाउनलोड रद्द किया गया।</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>स्थानीय फ़ोल्डर बनाया गया।</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>मौजूदा स्थानीय फ़ाइल छोड़ी गई।</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>होस्ट का अपरिवर्तनीय डाउनलोड स्नैपशॉट तैयार किया जा रहा है…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>डाउनलोड हुआ और चेकसम सत्यापित हुआ।</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>डाउनलोड स्नैपशॉट समाप्त हो गया या जारी कर दिया गया। होस्ट फ़ाइलें रीफ़्रेश करें और नया डाउनलोड चुनें।</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>डाउनलोड स्नैपशॉट की पहचान बदल गई।</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>अमान्य डाउनलोड खंड।</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>सत्यापित स्नैपशॉट प्राप्त हो रहा है…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>डाउनलोड पहले ही पूरा और सत्यापित हो चुका है।</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>क्लाइंट बंद हुआ। रखे गए होस्ट सत्र अपने-आप समाप्त हो जाएँगे।</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>अपलोड हो रहा है…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>पुराने होस्ट पर अपलोड हो रहा है; संग्रहण सत्यापन उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>होस्ट फ़ाइल सहेज और सत्यापित कर रहा है…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>नेटवर्क प्रगति के बिना ट्रांसफ़र का समय समाप्त हो गया।</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>होस्ट प्रमाणपत्र बदल गया। होस्ट जाँचें और फिर से पेयर करें।</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>होस्ट की प्रतिक्रिया बहुत बड़ी है।</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>रोका गया। फिर से शुरू करने पर होस्ट का प्राप्त ऑफ़सेट जाँचा जाएगा।</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>स्थानीय रूप से रद्द किया गया; होस्ट पर रद्दीकरण सत्यापित नहीं हो सका।</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>स्थानीय रूप से रोका गया; होस्ट पर रद्दीकरण सत्यापित नहीं हो सका। रखा गया डेटा समाप्त हो जाएगा।</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>रद्द किया गया। हो सकता है होस्ट ने यह फ़ाइल पहले ही सहेज ली हो; फिर से प्रयास करने से पहले जाँचें।</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>रद्द किया गया।</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>पिन किया गया होस्ट कनेक्शन स्थापित नहीं हो सका। कनेक्टिविटी और पेयरिंग जाँचें।</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>ट्रांसफ़र पुनर्प्राप्ति स्थिति सहेजी नहीं जा सकती। फिर से शुरू करने से पहले स्थानीय संग्रहण बहाल करें और क्लाइंट पुनः आरंभ करें।</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>स्थानीय रूप से रद्द किया गया। अपुष्ट होस्ट डेटा समाप्त हो जाएगा।</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>फ़ाइल प्रोटोकॉल के सटीक बाइट-काउंटर की सीमा से अधिक है।</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>रखा गया होस्ट ट्रांसफ़र जाँचा जा रहा है…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>चुना गया फ़ोल्डर पढ़ा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>चुनी गई सामान्य फ़ाइल पढ़ी नहीं जा सकती।</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>होस्ट की अपलोड सेटिंग्स जाँची जा रही हैं…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>फ़ोल्डर अपलोड के लिए अपडेट किया हुआ होस्ट आवश्यक है।</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>होस्ट अब इस ट्रांसफ़र सत्र का समर्थन नहीं करता। फिर से शुरू करने से पहले गंतव्य जाँचें।</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>होस्ट द्वारा कॉन्फ़िगर किया गया फ़ोल्डर (पुराना होस्ट)</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>फ़ाइल चेकसम तैयार किया जा रहा है…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>होस्ट ने अनुरोध अस्वीकार किया (%1): %2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>अपलोड विफल (HTTP %1): %2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>होस्ट ने मान्य अपलोड सेटिंग्स नहीं लौटाईं। पेयरिंग जाँचें और होस्ट अपडेट करें।</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>होस्ट पर फ़ाइल ट्रांसफ़र अक्षम है। इसे वेब UI में सक्षम करें और पुनः आरंभ करें।</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>फ़ाइल होस्ट की अपलोड आकार सीमा (%1 MiB) से बड़ी है।</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>अपलोड समीक्षा और टकराव नियंत्रण के लिए अपडेट किया हुआ होस्ट आवश्यक है।</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>अमान्य होस्ट खंड आकार।</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>स्रोत फ़ाइल पढ़ना विफल रहा।</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>अपलोड तैयार करते समय स्रोत फ़ाइल बड़ी हो गई।</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>अपलोड तैयार करते समय स्रोत फ़ाइल बदल गई। इसे सहेजने के बाद फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>स्रोत सामग्री बदल गई। फिर से शुरू करने के लिए मूल फ़ाइल बहाल करें, या यह ट्रांसफ़र रद्द करके फ़ाइल फिर से चुनें।</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>समीक्षा: %1। आपकी स्वीकृति की प्रतीक्षा है।</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>अपलोड की समीक्षा नहीं हो सकती: %1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>ट्रांसफ़र सत्र समाप्त हो गया या होस्ट पुनः आरंभ हुआ। नए अपलोड के रूप में फिर से प्रयास करने से पहले गंतव्य जाँचें।</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>अमान्य ट्रांसफ़र सत्र प्रतिक्रिया। होस्ट स्थिति जाँचने के लिए फिर से शुरू करें।</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>होस्ट फ़ोल्डर मेटाडेटा चुने गए आइटम से मेल नहीं खाया।</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>होस्ट ट्रांसफ़र मेटाडेटा स्रोत से मेल नहीं खाया। और डेटा नहीं भेजा गया।</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>रद्द किया गया; होस्ट ने अधूरा अपलोड हटा दिया।</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>मौजूदा फ़ाइल छोड़ी गई; कुछ भी बदला नहीं गया।</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>होस्ट ने सहेजी गई फ़ाइल का नाम नहीं लौटाया।</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>होस्ट पर फ़ोल्डर बनाया और दर्ज किया गया।</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>अपलोड हुआ और चेकसम सत्यापित हुआ। होस्ट की पूर्णता रसीद की पुष्टि हुई।</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>होस्ट ट्रांसफ़र %1 है। फिर से प्रयास करने पर नया अपलोड शुरू होगा।</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>अप्रत्याशित होस्ट सत्र स्थिति। स्थिति जाँचने के लिए फिर से शुरू करें।</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>अमान्य होस्ट ट्रांसफ़र ऑफ़सेट।</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>होस्ट ने पूरा खंड मिलने की पुष्टि नहीं की। स्थिति जाँचने के लिए फिर से शुरू करें।</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>फिर से शुरू करने से पहले मूल स्रोत फ़ाइल बहाल करें।</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>फिर से शुरू करने से पहले मूल स्रोत सत्यापित किया जा रहा है…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>स्थानीय रूप से रोका गया; होस्ट पर रद्दीकरण की पुष्टि नहीं हुई। इसका रखा गया सत्र समाप्त हो जाएगा।</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>ट्रांसफ़र बाधित: %1। फिर से शुरू करने पर पहले होस्ट स्थिति जाँची जाएगी।</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>स्रोत बदल गया है या अब पढ़ने योग्य नहीं है। फिर से शुरू करने से पहले मूल फ़ाइल बहाल करें।</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>स्रोत फ़ाइल पढ़ी नहीं जा सकती। फिर से शुरू करने से पहले एक्सेस बहाल करें।</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>होस्ट ने अपलोड अस्वीकार किया।</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>होस्ट ने पूरे अपलोड की पुष्टि नहीं की। फिर से प्रयास करने से पहले इसका गंतव्य जाँचें।</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>होस्ट का चेकसम मेल नहीं खाया। फिर से प्रयास करने से पहले गंतव्य और स्रोत जाँचें।</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>अपलोड हुआ और चेकसम सत्यापित हुआ।</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>अपलोड हुआ। पुराना होस्ट संग्रहीत सामग्री सत्यापित नहीं करता; सत्यापन के लिए होस्ट अपडेट करें।</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation> हो सकता है होस्ट ने फ़ाइल पहले ही सहेज ली हो; फिर से प्रयास करने से पहले जाँचें।</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>होस्ट का उत्तर मान्य नहीं था</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>यह होस्ट फ़ाइल ट्रांसफ़र नहीं देता। इसके लिए Corvantis Host चाहिए, जिसके वेब UI में फ़ाइल ट्रांसफ़र सक्षम हो।</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>होस्ट ने कोई कारण नहीं बताया</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>वेब गेम</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>जब तक आपका पीसी शुरू होता है या GPU रिकवरी पूरी करता है, यहाँ सरल गेम खेलें।</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>वेब गेम उपलब्ध नहीं हैं</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>आपका अगला गेम खोजा जा रहा है</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>गेम लाइब्रेरी लोड हो रही है…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>फिर से प्रयास करें</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>वेब गेम</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>गेम खेलें</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>इस डिवाइस पर चलता है</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>वेब रेंडरर रुक गया। फिर से प्रयास करने के लिए गेम दोबारा खोलें।</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>इंतज़ार करते हुए कोई गेम खेलें</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>इस गेम का पता अमान्य है या मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>वेब इंजन इंस्टॉल नहीं है। इंस्टॉल करने का तरीका चुनें:</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>Corvantis Client के इस बिल्ड में गेम सहायता शामिल नहीं है।</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>इंस्टॉल हो रहा है...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>पैकेज मैनेजर से इंस्टॉल करें</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>इंस्टॉल हो रहा है... (पासवर्ड माँगा जा सकता है)</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>डाउनलोड हो रहा है...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>रनटाइम डाउनलोड करें (स्वचालित)</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>गेम सहायता रनटाइम डाउनलोड हो रहा है...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>फिर से प्रयास करें</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>%1 गेम उपलब्ध</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ गेम बंद करें</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>यह गेम लोड नहीं हो सका।</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>गेम लोड हो रहा है…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>यह गेम लोड नहीं हो सका</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>गेम पर वापस जाएँ</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>गेमपैड मैपिंग</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>गेमपैड सेटिंग्स</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>गेमपैड के A/B और X/Y बटन की अदला-बदली करें</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>यह गेमपैड को Nintendo-शैली के बटन लेआउट में बदल देता है</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>गेमपैड #1 को हमेशा कनेक्टेड रखें</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>एक गेमपैड को होस्ट से हमेशा कनेक्टेड रखता है, भले ही इस पीसी से वास्तव में कोई गेमपैड जुड़ा न हो।</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>यह विकल्प केवल तभी सक्षम करें जब ऐसा गेम स्ट्रीम कर रहे हों जो शुरू होने के बाद गेमपैड जोड़ने का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>&apos;Start&apos; बटन दबाए रखकर गेमपैड से माउस नियंत्रण सक्षम करें</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>Corvantis Client पृष्ठभूमि में होने पर भी गेमपैड इनपुट प्रोसेस करें</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Corvantis Client को फ़ोकस वाली विंडो न होने पर भी गेमपैड इनपुट कैप्चर करने देता है</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>जॉयस्टिक और व्हील फ़ॉरवर्ड करें (प्रीव्यू)</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>मानक जॉयस्टिक/व्हील फ़ोर्स फ़ीडबैक</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>अलग स्लाइडर पैडल को ब्रेक और एक्सेलरेटर पर मैप करें</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>DirectInput Slider 0/1 पैडल अक्षों के लिए: Slider 0 को Linux ABS_BRAKE पर और Slider 1 को Linux ABS_GAS पर मैप करता है। जब अलग PXN पैडल स्लाइडर के रूप में दिखें तब सक्षम करें। यह सेटिंग बदलने के बाद नई स्ट्रीम शुरू करें।</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>मेल खाता Linux होस्ट आवश्यक है। अगली स्ट्रीम पर लागू होता है। अक्ष और बटन गेम में बाइंड करें। हार्डवेयर संगतता का अभी परीक्षण चल रहा है। नीचे दिए डायग्नोस्टिक्स नवीनतम स्ट्रीम नमूना रखते हैं।</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>जॉयस्टिक और व्हील डायग्नोस्टिक्स</translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation>डिवाइस डायग्नोस्टिक्स निर्यात करें</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>Web Games</source>
        <translation>वेब गेम</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>कोई झटपट गेम चुनें — आपका पीसी पृष्ठभूमि में शुरू होता रहेगा।</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>GPU-गहन शोकेस</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>यह WebGL/WebGPU शोकेस इस कंप्यूटर के GPU पर चलता है। इसके लिए हाई-एंड GPU की ज़रूरत पड़ सकती है और यह आपके स्थानीय डिवाइस पर धीमा चल सकता है — या बिल्कुल न चले।</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>सर्वोत्तम अनुभव के लिए अपने गेमिंग पीसी पर Corvantis Client इंस्टॉल करें और वहीं वेब गेम लॉन्च करें, फिर गेमिंग पीसी को इस डिवाइस पर स्ट्रीम करें।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>इस डिवाइस पर जारी रखें</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>इस गेमिंग पीसी को ज़बरदस्ती बंद करें?</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>पीसी ज़बरदस्ती बंद करें</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>यह प्रविष्टि प्रदाता पावर नियंत्रण वाला सीधा Bare Metal पीसी नहीं है। कोई कमांड नहीं भेजा गया।</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>चुना गया पीसी हटा दिया गया या इसके पावर-नियंत्रण विवरण बदल गए। कोई कमांड नहीं भेजा गया।</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>पीसी: %1
पता: %2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>ज़बरदस्ती शटडाउन पूरे Bare Metal गेमिंग पीसी की बिजली तुरंत काट देता है, चल रहे सभी VM सहित। सहेजा न गया काम खो जाएगा, और इससे फ़ाइल सिस्टम या ऑपरेटिंग सिस्टम खराब हो सकता है।</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>जहाँ संभव हो, सामान्य &quot;पीसी बंद करें&quot; का उपयोग करें। यदि ऑपरेटिंग सिस्टम के लोड होने से पहले ही स्टार्टअप अटक जाए, तो ज़बरदस्ती शटडाउन आवश्यक हो सकता है।</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>पुष्टि किया गया ज़बरदस्ती शटडाउन भेजने के लिए इस पीसी का कंट्रोल-पैनल खाता दर्ज करें। ये वही क्रेडेंशियल हैं जिनसे गेमिंग पीसी चालू किया जाता है।</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>ज़बरदस्ती शटडाउन भेजा जा रहा है… प्रदाता की पावती की प्रतीक्षा।</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>चुने गए Bare Metal पीसी का प्रमाणीकरण और जाँच की जा रही है…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>कंट्रोल-पैनल उपयोगकर्ता नाम</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>कंट्रोल-पैनल पासवर्ड</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>ज़बरदस्ती शटडाउन</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>चालू होने दें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>HardShutdownManager</name>
    <message>
        <source>Invalid PC or secure power-control address. No command was sent.</source>
        <translation>अमान्य पीसी या सुरक्षित पावर-नियंत्रण पता। कोई कमांड नहीं भेजा गया।</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>ज़बरदस्ती शटडाउन रद्द किया गया। कोई कमांड नहीं भेजा गया। हो सकता है पीसी अभी भी शुरू हो रहा हो।</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>पावर-नियंत्रण की प्रतिक्रिया बहुत बड़ी थी। पीसी की पावर स्थिति कंट्रोल पैनल में जाँचें।</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>नेटवर्क या TLS त्रुटि</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>ज़बरदस्ती शटडाउन की पावती नहीं मिली (%1)। हो सकता है पीसी फिर भी बंद हो जाए। फिर से प्रयास करने से पहले कंट्रोल पैनल जाँचें।</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>पावर-नियंत्रण लॉगिन विफल रहा (%1)। अपने कंट्रोल-पैनल क्रेडेंशियल जाँचें। कोई कमांड नहीं भेजा गया।</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>पावर-नियंत्रण लॉगिन स्वीकार नहीं हुआ। कोई कमांड नहीं भेजा गया।</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>इस खाते ने चुने गए पते और सिस्टम ID से मेल खाने वाले ठीक एक Bare Metal पीसी की पहचान नहीं की। कोई कमांड नहीं भेजा गया। पीसी का सार्वजनिक पता और कंट्रोल-पैनल खाता जाँचें।</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>ज़बरदस्ती शटडाउन अनुरोध स्वीकार हुआ। इससे यह पुष्टि नहीं होती कि पीसी बंद है। इसे फिर से चालू करने से पहले कंट्रोल पैनल जाँचें।</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>प्रदाता ने ज़बरदस्ती शटडाउन की पुष्टि नहीं की। फिर से प्रयास करने से पहले कंट्रोल पैनल में पीसी की पावर स्थिति जाँचें।</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>कोई पावती नहीं मिली। हो सकता है पीसी फिर भी बंद हो जाए। दोबारा प्रयास करने से पहले कंट्रोल पैनल जाँचें।</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>पावर-नियंत्रण प्रमाणीकरण का समय समाप्त हो गया। कोई ज़बरदस्ती-शटडाउन कमांड नहीं भेजा गया।</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>वेब गेम</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation> ऑनलाइन है — कनेक्ट करने के लिए पीसी पर क्लिक करें</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>होस्ट सेटिंग्स</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>स्ट्रीमिंग के लिए गेम सेटिंग्स ऑप्टिमाइज़ करें</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>स्ट्रीम समाप्त करने के बाद होस्ट पीसी पर ऐप बंद करें</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>स्ट्रीम समाप्त करने पर आप जो ऐप या गेम स्ट्रीम कर रहे हैं वह बंद हो जाएगा। सहेजी न गई सारी प्रगति खो जाएगी!</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>पीसी बंद करें</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>%1 बंद करें? इससे उस पीसी पर चल रही हर स्ट्रीम समाप्त हो जाएगी।</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>यह पीसी बंद करें? इससे चल रही हर स्ट्रीम समाप्त हो जाएगी।</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>%1 को शटडाउन अनुरोध भेजा जा रहा है…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>शटडाउन अनुरोध भेजा जा रहा है…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>बंद हो रहा है</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>शटडाउन का अनुरोध किया गया</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>शटडाउन कमांड स्वीकार हुआ।</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>शटडाउन की पुष्टि नहीं हुई</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>शटडाउन विफल</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>सिस्टम शटडाउन शुरू करना विफल रहा।</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>शटडाउन के लिए हाल में सक्रिय कोई होस्ट उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>सक्रिय सत्र के लिए होस्ट शटडाउन समर्थित नहीं है</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>होस्ट शटडाउन के लिए इस पीसी के सहेजे गए Sunshine क्रेडेंशियल आवश्यक हैं। क्रेडेंशियल संग्रहीत करने के लिए होस्ट सेटिंग्स अपडेट करें और फिर से प्रयास करें।</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>Sunshine क्रेडेंशियल सहेजे नहीं जा सके। कृपया फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>शटडाउन कमांड स्वीकार हुआ। 3 सेकंड में बंद हो रहा है...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>सिस्टम शटडाउन शुरू करना विफल रहा। होस्ट की अनुमतियाँ जाँचें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>होस्ट बंद करें</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>चलता रहने दें</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Corvantis से बाहर निकलें</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>आप %1 (%2) से कनेक्टेड हैं। क्या आप Corvantis से बाहर निकलने से पहले होस्ट बंद करना चाहते हैं?</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>आप %1 से कनेक्टेड हैं। क्या आप Corvantis से बाहर निकलने से पहले होस्ट बंद करना चाहते हैं?</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>आप एक %1 होस्ट से कनेक्टेड हैं। क्या आप Corvantis से बाहर निकलने से पहले होस्ट बंद करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>क्या आप Corvantis से बाहर निकलने से पहले होस्ट बंद करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>कृपया उपयोगकर्ता नाम और पासवर्ड दोनों दर्ज करें।</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>होस्ट को चालू छोड़ने पर, बंद होने तक आपका सत्र समय और बिलिंग जारी रहती है।</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>शटडाउन अनुरोध भेजा जा रहा है...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>क्रेडेंशियल अपडेट करें</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>इस शटडाउन के लिए Sunshine क्रेडेंशियल उपयोग किए गए, लेकिन उन्हें अगली बार के लिए सहेजा नहीं जा सका।</translation>
    </message>
</context>
<context>
    <name>InputSettingsGroup</name>
    <message>
        <source>Automatic</source>
        <translation>स्वचालित</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>इनपुट सेटिंग्स</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>Ctrl+Alt+Shift+V के लिए होस्ट का नेटिव क्लिपबोर्ड उपयोग करें</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>डेस्कटॉप ऐप्लिकेशन के लिए अनुशंसित। पुराने होस्ट लीगेसी टेक्स्ट इनपुट उपयोग करते हैं। नए होस्ट पर स्पष्ट रूप से लीगेसी टेक्स्ट इनपुट उपयोग करने के लिए यह विकल्प अक्षम करें।</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>होस्ट पेस्ट कार्रवाई</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Ctrl+Shift+V (टर्मिनल)</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>माउस को गेम के बजाय रिमोट डेस्कटॉप के लिए ऑप्टिमाइज़ करें</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>यह क्लाइंट के माउस कर्सर को कैप्चर किए बिना सहज माउस नियंत्रण देता है। यह रिमोट डेस्कटॉप उपयोग के लिए आदर्श है, लेकिन अधिकांश गेम में काम नहीं करेगा।</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>स्ट्रीमिंग के दौरान आप इसे Ctrl+Alt+Shift+M से टॉगल कर सकते हैं।</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>नोट: GeForce Experience में एक बग के कारण, यदि आपके होस्ट पीसी में कई मॉनिटर हैं तो यह विकल्प ठीक से काम नहीं कर सकता।</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>सिस्टम कीबोर्ड शॉर्टकट कैप्चर करें</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>यह Alt+Tab जैसे सिस्टम-व्यापी कीबोर्ड शॉर्टकट कैप्चर करना सक्षम करता है, जिन्हें स्ट्रीमिंग के दौरान सामान्यतः क्लाइंट OS संभालता है।</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>नोट: Windows पर Ctrl+Alt+Del जैसे कुछ कीबोर्ड शॉर्टकट को Corvantis Client सहित कोई भी ऐप्लिकेशन रोक नहीं सकता।</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>फ़ुलस्क्रीन में</translation>
    </message>
    <message>
        <source>always</source>
        <translation>हमेशा</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>टचस्क्रीन को वर्चुअल ट्रैकपैड के रूप में उपयोग करें</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>चेक होने पर टचस्क्रीन ट्रैकपैड की तरह काम करती है। अनचेक होने पर टचस्क्रीन सीधे माउस पॉइंटर को नियंत्रित करती है।</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>बाएँ और दाएँ माउस बटन की अदला-बदली करें</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>माउस स्क्रॉल की दिशा उलटें</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>फ़ुलस्क्रीन</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>विंडो</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>UI सेटिंग्स</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>इंटरफ़ेस थीम</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>क्लासिक</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>मॉडर्न</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>चुनी गई थीम लागू करने के लिए Corvantis Client पुनः आरंभ करें।</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>क्लासिक मूल इंटरफ़ेस है। मॉडर्न नेवी-और-मिंट डैशबोर्ड का उपयोग करता है। थीम परिवर्तन पुनः आरंभ के बाद लागू होते हैं।</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>स्वचालित</translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation>GUI डिस्प्ले मोड</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>अधिकतम</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>कनेक्शन गुणवत्ता चेतावनियाँ दिखाएँ</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>पीसी पर क्लिक करने पर क्रेडेंशियल पेयरिंग विकल्प दिखाएँ</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>सक्षम होने पर, बिना पेयर किए पीसी पर क्लिक करने से PIN या उपयोगकर्ता नाम/पासवर्ड चुनने के लिए विकल्प डायलॉग खुलता है।</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>कॉन्फ़िगरेशन चेतावनियाँ दिखाएँ</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Discord Rich Presence एकीकरण</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>आपकी Discord स्थिति को अपडेट करके उस गेम का नाम दिखाता है जिसे आप स्ट्रीम कर रहे हैं।</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>स्ट्रीमिंग के दौरान डिस्प्ले चालू रखें</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>स्ट्रीमिंग के दौरान स्क्रीनसेवर शुरू होने या डिस्प्ले के स्लीप में जाने से रोकता है।</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>स्थानीय एन्क्रिप्शन पासवर्ड सेट करें</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>इस डिवाइस पर API क्रेडेंशियल सुरक्षित रूप से संग्रहीत करने के लिए स्थानीय एन्क्रिप्शन पासवर्ड बनाएँ। यह आपके खाते का पासवर्ड नहीं है।</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>एन्क्रिप्शन पासवर्ड दर्ज करें</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>एन्क्रिप्शन पासवर्ड की पुष्टि करें</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>इस डिवाइस पर याद रखें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>LocalFileBrowserModel</name>
    <message>
        <source>Directory does not exist: %1</source>
        <translation>डायरेक्टरी मौजूद नहीं है: %1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>लॉग इन और कनेक्ट किया जा रहा है…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>क्रेडेंशियल प्रबंधित करें – %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>क्रेडेंशियल प्रबंधित करें</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>सेट नहीं</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>लॉक है</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>उपयोगकर्ता नाम और पासवर्ड आवश्यक हैं।</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>होस्ट पहचानकर्ता मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>क्रेडेंशियल सहेजने के लिए एन्क्रिप्शन पासवर्ड आवश्यक है।</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>क्रेडेंशियल सहेजना विफल रहा।</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>सहेजा गया</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>क्रेडेंशियल साफ़ नहीं किए जा सके।</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>साफ़ किया गया</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API प्रमाणीकरण (ऑनलाइन कंट्रोल पैनल)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Corvantis पेयरिंग क्रेडेंशियल</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>शटडाउन प्रमाणीकरण</translation>
    </message>
</context>
<context>
    <name>MicrophoneSettingsGroup</name>
    <message>
        <source>System default</source>
        <translation>सिस्टम डिफ़ॉल्ट</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (अनुपलब्ध)</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>माइक्रोफ़ोन (Sonobus)</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>माइक्रोफ़ोन सक्षम करें (Sonobus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>सभी होस्ट पर लागू।</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>माइक टेस्ट रोकें</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>माइक टेस्ट करें</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>माइक्रोफ़ोन टेस्ट शुरू नहीं हो सका।</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>उन्नत माइक सेटिंग्स</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>Sonobus शुरू हुआ।</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>Sonobus नहीं मिला। इसे इंस्टॉल करें या Corvantis Client के पास रखें।</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>कंप्यूटर शुरू हो रहा है — %1 मि %2 सेकंड शेष</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>आपकी वर्चुअल मशीन तैयार हो रही है</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>डेस्कटॉप ग्राफ़िक्स बहाल हो रहे हैं</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>आपकी वर्चुअल मशीन को ग्राफ़िक्स कार्ड की विशेष पहुँच चाहिए। </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>ग्राफ़िक्स कार्ड डेस्कटॉप को लौटाया जा रहा है। </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>कंप्यूटर फिर से शुरू होगा — इसमें लगभग %1 मिनट लगते हैं।</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>%1 को फिर से शुरू करने की तैयारी...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>फिर से शुरू करना स्वीकार हुआ — आपका ऐप अपने आप खुलेगा</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>फिर से शुरू करने की तैयारी...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>कंप्यूटर शुरू हो रहा है — आपका ऐप अपने आप खुलेगा</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>फिर से शुरू करना पूरा हुआ — कंप्यूटर अब शुरू हो रहा है</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>ग्राफ़िक्स मोड बदल रहा है — %1 मि %2 से शेष</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>कंप्यूटर अब शुरू हो रहा है। ऑनलाइन होते ही आपका ऐप अपने आप खुलेगा।</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>कंप्यूटर बंद है और ठंडा हो रहा है। कृपया यह विंडो खुली रखें — आपका गेम अपने आप शुरू होगा।</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>फिर से शुरू करना रद्द करें?</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>कंप्यूटर पहले से बंद है। अभी रद्द करने पर आपको कंप्यूटर हाथ से फिर से शुरू करना होगा। क्या आप निश्चित हैं?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Cancel Restart</source>
        <translation>फिर से शुरू करना रद्द करें</translation>
    </message>
</context>
<context>
    <name>ModernActivityBar</name>
    <message>
        <source>No active transfers</source>
        <translation>कोई सक्रिय ट्रांसफ़र नहीं</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 लंबित</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>समीक्षा की प्रतीक्षा</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>%1 रुके हुए या बाधित</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>हाल की गतिविधि</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>ट्रांसफ़र</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>प्रगति देखें  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>ट्रांसफ़र देखें  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 विफल</translation>
    </message>
</context>
<context>
    <name>ModernAppCard</name>
    <message>
        <source>VIRTUAL MACHINE</source>
        <translation>वर्चुअल मशीन</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>डेस्कटॉप</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>ऐप्लिकेशन</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>VM तैयार करें</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>फिर से शुरू करें</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>कनेक्ट करें</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>ऐप खोलें</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · छिपा हुआ</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>%1 के लिए और कार्रवाइयाँ</translation>
    </message>
</context>
<context>
    <name>ModernPcCard</name>
    <message>
        <source>CHECKING</source>
        <translation>जाँच जारी</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>ऑफ़लाइन</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>संगतता</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>पेयरिंग आवश्यक</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ऑनलाइन</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>इस पीसी की उपलब्धता जाँची जा रही है</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>ऑफ़लाइन · पावर और कनेक्शन विकल्प उपलब्ध हैं</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>होस्ट संस्करण इस क्लाइंट द्वारा समर्थित नहीं है</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>कनेक्ट करने के लिए इस पीसी को पेयर करें</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>पेयर है और उपलब्ध · एक ऐप चल रहा है</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>पेयर है और उपलब्ध</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>स्थिति जाँची जा रही है…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ऑफ़लाइन</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>संगतता समस्या</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>पेयरिंग आवश्यक</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>ऑनलाइन · पेयर है</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>पिछला सत्र: %1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>पिछला सत्र: कनेक्ट हुआ</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>इस डिवाइस पर कोई स्ट्रीमिंग सत्र दर्ज नहीं है</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>%1 के लिए और कार्रवाइयाँ</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>पिछली बार उपयोग किया गया पीसी</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>आपका गेमिंग पीसी</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>डिस्प्ले सेटअप</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>पीसी विकल्प</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>फ़ाइलें</translation>
    </message>
    <message>
        <source>IDENTITY CONFLICT</source>
        <translation>पहचान टकराव</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>आपकी सूची के दूसरे पीसी के रूप में उत्तर देता है</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>अब अपने प्रमाणपत्र के साथ उत्तर नहीं देता</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>पहचान बदल गई</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>आपके कंप्यूटर</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>स्वचालित</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>अपना गेमिंग पीसी जोड़ें</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>Halvenor में साइन इन करें या अपने होस्ट से कनेक्ट करें।</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ गेमिंग पीसी जोड़ें</translation>
    </message>
</context>
<context>
    <name>ModernPcTile</name>
    <message>
        <source>Checking…</source>
        <translation>जाँच जारी…</translation>
    </message>
    <message>
        <source>Check compatibility</source>
        <translation>संगतता जाँचें</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>पीसी खोलें  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>पीसी पेयर करें</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>पीसी चालू करें</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>पीसी विकल्प</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>फ़ाइल भेजें…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>होस्ट फ़ाइलें ब्राउज़ करें…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>गेमिंग पीसी</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>सहायता और समर्थन</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>ग्राहक पोर्टल</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>संस्करण %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>वेब गेम</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>ट्रांसफ़र</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 लंबित</translation>
    </message>
</context>
<context>
    <name>ModernStreamSetup</name>
    <message>
        <source>Automatic</source>
        <translation>स्वचालित</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>सेट नहीं</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>रिज़ॉल्यूशन</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>फ़्रेम दर</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>कोडेक</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>बिटरेट</translation>
    </message>
    <message>
        <source>SAVED PREFERENCES</source>
        <translation>सहेजी गई प्राथमिकताएँ</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>स्ट्रीम सेटअप</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>आपकी अगली स्ट्रीम के लिए सहेजी गई सेटिंग्स</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>स्ट्रीम प्राथमिकताएँ</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>प्राथमिकताएँ बदलें  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis Client आपके नेटवर्क कनेक्शन की जाँच कर रहा है कि कहीं कोई आवश्यक पोर्ट ब्लॉक तो नहीं है।</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>इसमें कुछ सेकंड लग सकते हैं…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>नेटवर्क टेस्ट नहीं हो सका, क्योंकि इस पीसी से Corvantis Client का कोई भी कनेक्शन टेस्ट सर्वर पहुँच योग्य नहीं था। अपना इंटरनेट कनेक्शन जाँचें या बाद में फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>लगता है यह नेटवर्क Corvantis Client को ब्लॉक नहीं कर रहा। यदि फिर भी कनेक्ट करने में परेशानी हो, तो अपने पीसी की फ़ायरवॉल सेटिंग्स जाँचें।</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>यदि आप इंटरनेट पर स्ट्रीम करना चाहते हैं, तो अपने गेमिंग पीसी पर Internet Hosting Tool इंस्टॉल करें और गेमिंग पीसी का इंटरनेट कनेक्शन जाँचने के लिए साथ आया Internet Streaming Tester चलाएँ।</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>लगता है आपके पीसी का मौजूदा नेटवर्क कनेक्शन Corvantis Client को ब्लॉक कर रहा है। इस नेटवर्क से जुड़े रहने पर इंटरनेट पर स्ट्रीमिंग शायद काम न करे।</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>ये नेटवर्क पोर्ट ब्लॉक थे:</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>होस्ट का कोई पिन किया गया प्रमाणपत्र नहीं है। इसे बंद करने से पहले इसके साथ पेयर करें।</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>शटडाउन का अनुरोध करते समय Sunshine से अप्रत्याशित प्रतिक्रिया।</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>Sunshine तक पहुँच नहीं हो पा रही; माना जा रहा है कि होस्ट पहले से ऑफ़लाइन है। 3 सेकंड में बंद हो रहा है...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>शटडाउन अनुरोध का समय समाप्त हो गया। हो सकता है होस्ट पहले से ऑफ़लाइन हो। 3 सेकंड में बंद हो रहा है...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>Sunshine के साथ प्रमाणीकरण विफल रहा। होस्ट के क्रेडेंशियल और अनुमतियाँ सत्यापित करें।</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>शटडाउन कमांड स्वीकार हुआ।</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>सिस्टम शटडाउन शुरू करना विफल रहा।</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>होस्ट की पहचान बदल गई है: यह अब वह प्रमाणपत्र प्रस्तुत नहीं करता जिसके साथ इसे पेयर किया गया था। इसे PIN से फिर से पेयर करें, या हटा दें।</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>इस होस्ट के लिए कोई प्रमाणपत्र पिन नहीं है। पहले इसके साथ पेयर करें।</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>पेयरिंग रद्द की गई</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>ऑडियो कैप्चर डिवाइस मौजूद नहीं है। GeForce Experience को फिर से इंस्टॉल करने से यह त्रुटि ठीक हो जानी चाहिए।</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>होस्ट का उत्तर %1 MiB से बड़ा है।</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>होस्ट ने रीडायरेक्ट (HTTP %1) के साथ उत्तर दिया, जिसका पालन नहीं किया जाता।</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>%1 के साथ पेयर करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>लॉग इन करें और कनेक्ट करें</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>उपयोगकर्ता नाम</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>PIN से पेयर करें (क्लासिक)</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>PIN से पेयरिंग शुरू करें</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>पीसी स्थिति: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>ऑनलाइन</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ऑफ़लाइन</translation>
    </message>
    <message>
        <source>Start Gaming PC</source>
        <translation>गेमिंग पीसी चालू करें</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>पीसी बंद करें</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>सभी ऐप्स देखें</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>फ़ाइल भेजें…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>होस्ट फ़ाइलें ब्राउज़ करें…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>डिस्प्ले सेटअप…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>नेटवर्क टेस्ट करें</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>पीसी का नाम बदलें</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>पीसी हटाएँ</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>विवरण देखें</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>क्रेडेंशियल प्रबंधित करें</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>उपयोगकर्ता नाम/पासवर्ड से पेयर करें</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>पीसी ज़बरदस्ती बंद करें…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>सहेजे गए क्रेडेंशियल साफ़ करें</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>पहचान बदल गई</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>PIN से फिर से पेयर करें</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>पहचान टकराव</translation>
    </message>
</context>
<context>
    <name>PcFileDropArea</name>
    <message>
        <source>Drop files or folders to upload</source>
        <translation>अपलोड करने के लिए फ़ाइलें या फ़ोल्डर यहाँ छोड़ें</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>गेमिंग पीसी</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>चुना गया होस्ट अब उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>%1 पर GeForce Experience का संस्करण Corvantis Client के इस बिल्ड द्वारा समर्थित नहीं है। %1 से स्ट्रीम करने के लिए आपको Corvantis Client अपडेट करना होगा।</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>होस्ट की स्थिति जाँची जा रही है</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ऑफ़लाइन</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>ऑनलाइन और स्ट्रीम के लिए तैयार</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>ऑनलाइन, पेयरिंग आवश्यक</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>गेमिंग पीसी</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>निर्दिष्ट पीसी से कनेक्ट नहीं हो सका।</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>इस पीसी का इंटरनेट कनेक्शन Corvantis Client को ब्लॉक कर रहा है। इस नेटवर्क से जुड़े रहने पर इंटरनेट पर स्ट्रीमिंग शायद काम न करे।</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>संभावित समाधानों के लिए सहायता बटन पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>आपके स्थानीय नेटवर्क पर संगत होस्ट खोजे जा रहे हैं...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>अपने गेमिंग पीसी से कनेक्ट करने के लिए ऊपर &apos;+&apos; चिह्न पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>कृपया अपने होस्ट पीसी पर %1 दर्ज करें। पेयरिंग पूरी होने पर यह डायलॉग बंद हो जाएगा।</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>यदि आपके होस्ट पीसी पर Corvantis चल रहा है, तो PIN दर्ज करने के लिए Corvantis वेब UI पर जाएँ।</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>सिम्युलेटेड त्रुटि</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>%1 के ऐप्लिकेशन खोले नहीं जा सके। फिर से प्रयास करें; यदि समस्या बनी रहे, तो Corvantis Client पुनः आरंभ करें।</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>%1 पर किसी भी गेमिंग पीसी ने उत्तर नहीं दिया।</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>%1 अब इस कंप्यूटर के साथ पेयर नहीं है। इसके ऐप्लिकेशन खोलने के लिए इसे फिर से पेयर करें।</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>%1 से कनेक्शन टूट गया। जाँचें कि यह चालू है और नेटवर्क से जुड़ा है, फिर इसे दोबारा खोलें।</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>%1 से कनेक्ट हो रहा है…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>आपकी सूची के दूसरे पीसी के रूप में उत्तर देता है</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>%1, %2 का पता है, जो अब वह प्रमाणपत्र प्रस्तुत नहीं करता जिसके साथ उसे पेयर किया गया था। यदि %2 को फिर से इंस्टॉल किया गया था, तो उसके कार्ड पर PIN से उसे फिर से पेयर करें। यदि अब किसी दूसरे पीसी के पास यह पता है, तो %2 का कार्ड हटाएँ और पता फिर से जोड़ें।</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>अब अपने प्रमाणपत्र के साथ उत्तर नहीं देता</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>पेयरिंग विफल: अमान्य उपयोगकर्ता नाम या पासवर्ड। कृपया अपने क्रेडेंशियल जाँचें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>पेयरिंग विफल (HTTP %1)। कृपया फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience ने त्रुटि लौटाई: %1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>पेयरिंग विफल। होस्ट तैयार होने पर कृपया फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>यह Sunshine होस्ट उपयोगकर्ता नाम/पासवर्ड प्रमाणीकरण का समर्थन नहीं करता। कृपया होस्ट के Sunshine कॉन्फ़िगरेशन में &apos;AuthMethod = SQLITE&apos; सक्षम करें, या मैन्युअल पेयरिंग का उपयोग करें।</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>पेयरिंग विफल: होस्ट तक नहीं पहुँचा जा सका। कृपया नेटवर्क कनेक्शन जाँचें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>पेयरिंग विफल: Sunshine अभी शुरू हो रहा है। कृपया कुछ सेकंड प्रतीक्षा करें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation> (त्रुटि %1)</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>पीसी का PIN मेल नहीं खाया। कृपया फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>होस्ट पीसी पर पिछला सत्र चलते रहने तक आप पेयर नहीं कर सकते। चल रहे सभी गेम बंद करें या होस्ट पीसी रीबूट करें, फिर दोबारा पेयर करने का प्रयास करें।</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>पेयरिंग विफल। कृपया फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>पेयरिंग का एक और प्रयास पहले से जारी है।</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>चल रहा ऐप बदल गया है। फिर से प्रयास करने से पहले ऐप सूची देखें।</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>चल रहा गेम इस पीसी द्वारा शुरू नहीं किया गया था। आपको होस्ट पीसी पर गेम मैन्युअल रूप से बंद करना होगा या वही डिवाइस उपयोग करना होगा जिससे गेम शुरू किया गया था।</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>चल रहा ऐप बंद करना विफल रहा। कृपया फिर से प्रयास करें।</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>फ़ाइल पिकर उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>फ़ाइल पिकर विफल: पैरेंट विंडो उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>फ़ाइल पिकर विफल: पोर्टल प्रतिक्रिया सुनी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>फ़ाइल पिकर विफल: %1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>फ़ाइल पिकर विफल: अमान्य पोर्टल प्रतिक्रिया।</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>डेस्कटॉप फ़ाइल पिकर अनुरोध पूरा नहीं कर सका।</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>डेस्कटॉप फ़ाइल पिकर ने बहुत अधिक फ़ाइलें लौटाईं।</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>फ़ाइल पिकर विफल: कोई फ़ाइल नहीं चुनी गई।</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>डेस्कटॉप फ़ाइल पिकर ने गैर-स्थानीय फ़ाइल लौटाई। कोई स्थानीय फ़ाइल या माउंट किया गया फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>डेस्कटॉप फ़ाइल पिकर ने अमान्य स्थानीय पथ लौटाया।</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>छोड़ी गई फ़ाइलों का पोर्टल टोकन अमान्य है।</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>छोड़ी गई फ़ाइलों तक पहुँच नहीं: %1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>छोड़ी गई फ़ाइलों की सूची अमान्य है।</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>पोर्टल ने गैर-स्थानीय फ़ाइल पथ लौटाया।</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>पीसी चालू करने से पहले ज़बरदस्ती-शटडाउन अनुरोध पूरा होने की प्रतीक्षा करें।</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>शुरू हो रहा है… 5 मि 30 सेकंड शेष</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>शुरू हो रहा है… %1 मि %2 सेकंड शेष</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>पावर-ऑन अनुरोध स्वीकार हुआ</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>स्वचालित पेयरिंग खाता</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>API उपयोगकर्ता नाम</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>API पासवर्ड</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>Corvantis क्रेडेंशियल</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Corvantis उपयोगकर्ता नाम</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Corvantis पासवर्ड</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>Corvantis लॉगिन फिर से आज़माएँ</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>क्रेडेंशियल सहेजे नहीं जा सके। यह लॉगिन जारी रह सकता है, लेकिन क्लाइंट पुनः आरंभ करने के बाद आपको इन्हें फिर से दर्ज करना होगा।</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>रिमोट पावर-ऑन (API)</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>रिमोट पावर-ऑन सक्षम करें</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>स्वचालित पेयरिंग के बाद ऐप्स अपने-आप खोलें</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>सहेजा गया गेमिंग पीसी चालू करने पर &quot;कनेक्ट करने के लिए तैयार&quot; सूचना दिखती है, ताकि वेब गेम बाधित न हों।</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>रिमोट पावर-ऑन डायग्नोस्टिक्स लॉग करें (संवेदनशील जानकारी छिपाकर)</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>प्रति-होस्ट सेटिंग्स (VM ID, मोड, Bare Metal) आपकी सेवा या उन्नत टूल द्वारा अपने-आप कॉन्फ़िगर की जाती हैं।</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>डिफ़ॉल्ट रूप से दैनिक उपयोग ओवरले दिखाएँ</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>हर स्ट्रीम शुरू होने पर आपके Corvantis दैनिक आवंटन में बचा समय अपने-आप दिखाएँ।</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>आप इसे किसी भी समय Ctrl+Alt+Shift+Y से टॉगल कर सकते हैं।</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>कंप्रेस्ड कैमरा कैप्चर रुक गया। फिर से प्रयास करने पर डिकोड किया गया कैप्चर पथ उपयोग होगा।</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>होस्ट कैमरे की पावती अमान्य है।</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>कैमरा अपलोड विफल रहा। Linux होस्ट का कैमरा सेटअप और कनेक्शन जाँचें।</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>होस्ट कैमरा किसी दूसरे सत्र द्वारा उपयोग में है।</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>होस्ट कैमरा उपलब्ध नहीं। v4l2loopback और अनुमतियाँ जाँचें, और पुराने कैमरा फ़ॉर्मेट को पकड़े हुए सभी ऐप बंद करें।</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>कैमरा अपलोड क्षमता पार हो गई।</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>कैमरा अपलोड विफल रहा।</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>हार्डवेयर कैमरा फ़्रेम तैयार करना विफल रहा।</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>हार्डवेयर कैमरा अपलोड विफल रहा।</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>हार्डवेयर कैमरा एन्कोडिंग विफल रही।</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>अमान्य हार्डवेयर कैमरा आउटपुट।</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>अमान्य हार्डवेयर कैमरा कॉन्फ़िगरेशन।</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>अमान्य हार्डवेयर कैमरा पैरामीटर सेट।</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>हार्डवेयर एन्कोडर ने समर्थित Annex-B कैमरा स्ट्रीम नहीं दी।</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>हार्डवेयर कैमरा आउटपुट अपनी सीमित कतार से अधिक हो गया।</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>क्लिपबोर्ड ट्रांसफ़र पूरा नहीं हुआ। कोई पेस्ट नहीं भेजा गया; होस्ट तैयार होने पर फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>होस्ट ने यह क्लिपबोर्ड ट्रांसफ़र अस्वीकार किया। कोई पेस्ट नहीं भेजा गया।</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>होस्ट डेस्कटॉप क्लिपबोर्ड उपलब्ध नहीं है। डेस्कटॉप सत्र जाँचें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>इस होस्ट सत्र में नेटिव क्लिपबोर्ड एक्सेस उपलब्ध नहीं है। इनपुट सेटिंग्स में लीगेसी टेक्स्ट इनपुट चुना जा सकता है।</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>क्लिपबोर्ड ट्रांसफ़र रद्द किया गया।</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>क्लिपबोर्ड ट्रांसफ़र के लिए पेयर किया हुआ, सुरक्षित होस्ट कनेक्शन आवश्यक है।</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>क्लिपबोर्ड टेक्स्ट अमान्य है या 1 MiB से अधिक है।</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>होस्ट की क्लिपबोर्ड पावती अमान्य थी। कोई पेस्ट नहीं भेजा गया।</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>क्लिपबोर्ड ट्रांसफ़र विफल रहा। कोई पेस्ट नहीं भेजा गया।</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>स्थानीय क्लिपबोर्ड में कोई टेक्स्ट नहीं है। फ़ाइलें ट्रांसफ़र करने के लिए &quot;फ़ाइल भेजें&quot; का उपयोग करें।</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>दैनिक भत्ते लोड करने के लिए संग्रहीत Corvantis API क्रेडेंशियल आवश्यक हैं।</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>भत्ते रीफ़्रेश करना विफल: Corvantis खाते ने VM पहचानकर्ता नहीं लौटाया।</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>भत्ते रीफ़्रेश करना विफल: %1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>क्लिपबोर्ड ट्रांसफ़र शुरू नहीं हो सका। कोई पेस्ट नहीं भेजा गया; फिर से प्रयास करें।</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;हाँ</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;नहीं</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation>%1 बंद किया जा रहा है...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>होस्ट फ़ाइलें</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>ऊपर</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>अगला</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>यहाँ सहेजें:</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>मौजूदा स्थानीय गंतव्य फ़ोल्डर</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>चुनें…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>डाउनलोड गंतव्य चुनें</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>स्थानीय टकराव:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>दोनों रखें</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>मौजूदा छोड़ें</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>मौजूदा बदलें</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>केवल होस्ट द्वारा कॉन्फ़िगर किया गया डाउनलोड क्षेत्र दिखाया गया है। Alt+L स्थानीय गंतव्य संपादित करता है; Alt+D चुनी गई प्रविष्टि डाउनलोड करता है।</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>डाउनलोड करें</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>बहुत अधिक असफल लॉगिन प्रयास। कृपया फिर से प्रयास करने से पहले 24 घंटे प्रतीक्षा करें।</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>अमान्य क्रेडेंशियल</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>अनुरोध सीमा पार हो गई। कृपया बाद में फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>अनुरोध का समय समाप्त हो गया</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>प्रमाणीकरण विफल</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>प्रमाणीकरण विफल (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>रिमोट पावर-ऑन</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>इस गेमिंग पीसी को चालू करने के लिए अपना खाता दर्ज करें</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>उपयोगकर्ता नाम या पहचानकर्ता</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>पासवर्ड या गुप्त टोकन</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>अगली बार के लिए क्रेडेंशियल सहेजें</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>चालू करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>RenameHostDialog</name>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>इस पीसी का नया नाम दर्ज करें:</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>कृपया कम से कम एक फ़ाइल चुनें।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Choose local files or folders to upload to %1:</source>
        <translation>%1 पर अपलोड करने के लिए स्थानीय फ़ाइलें या फ़ोल्डर चुनें:</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>चुनी गई फ़ाइलें साफ़ करें</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/path/to/file (प्रति पंक्ति एक)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>ब्राउज़ करें…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>अपलोड के लिए फ़ाइलें चुनें</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>फ़ोल्डर…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>अपलोड के लिए फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>फ़ाइलें या फ़ोल्डर चुनें, या उन्हें किसी पेयर किए गए पीसी पर छोड़ें। फ़ोल्डरों की संरचना बनी रहती है। Ctrl+Enter से अपलोड होता है।</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>फ़ाइलें चुनें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>ऊपर</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>यह फ़ोल्डर जोड़ें</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>चुने गए जोड़ें</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>चुनी गई: 1 फ़ाइल</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>चुनी गईं: %1 फ़ाइलें</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU समर्थन के बिना AV1 को बाध्य करने के आपके चयन के कारण सॉफ़्टवेयर डिकोडिंग का उपयोग हो रहा है। इससे स्ट्रीमिंग प्रदर्शन खराब हो सकता है।</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>आपका होस्ट सॉफ़्टवेयर या GPU AV1 एन्कोडिंग का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU समर्थन के बिना HEVC को बाध्य करने के आपके चयन के कारण सॉफ़्टवेयर डिकोडिंग का उपयोग हो रहा है। इससे स्ट्रीमिंग प्रदर्शन खराब हो सकता है।</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>आपका होस्ट पीसी HEVC एन्कोडिंग का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU समर्थन के बिना H.264 को बाध्य करने के आपके चयन के कारण सॉफ़्टवेयर डिकोडिंग का उपयोग हो रहा है। इससे स्ट्रीमिंग प्रदर्शन खराब हो सकता है।</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>आपके होस्ट पीसी और क्लाइंट पीसी एक जैसे वीडियो कोडेक का समर्थन नहीं करते। इससे स्ट्रीमिंग प्रदर्शन खराब हो सकता है।</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>आपका क्लाइंट GPU H.264 डिकोडिंग का समर्थन नहीं करता। इससे स्ट्रीमिंग प्रदर्शन खराब हो सकता है।</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>H.264 कोडेक के साथ HDR समर्थित नहीं है।</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>इस पीसी का GPU HDR स्ट्रीमिंग के लिए 10-बिट HEVC या AV1 डिकोडिंग का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>आपका होस्ट पीसी HDR स्ट्रीमिंग का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU समर्थन के बिना HDR को बाध्य करने के आपके चयन के कारण सॉफ़्टवेयर डिकोडिंग का उपयोग हो रहा है। इससे स्ट्रीमिंग प्रदर्शन खराब हो सकता है।</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>इस पीसी का GPU HDR स्ट्रीमिंग के लिए AV1 Main10 डिकोडिंग का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>इस पीसी का GPU HDR स्ट्रीमिंग के लिए HEVC Main10 डिकोडिंग का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>आपके होस्ट पीसी और क्लाइंट पीसी एक जैसे HDR वीडियो कोडेक का समर्थन नहीं करते।</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>आपका होस्ट पीसी YUV 4:4:4 स्ट्रीमिंग का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>आपका होस्ट पीसी चुने गए वीडियो कोडेक के लिए YUV 4:4:4 स्ट्रीमिंग का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU समर्थन के बिना YUV 4:4:4 को बाध्य करने के आपके चयन के कारण सॉफ़्टवेयर डिकोडिंग का उपयोग हो रहा है। इससे स्ट्रीमिंग प्रदर्शन खराब हो सकता है।</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>इस पीसी का GPU चुने गए वीडियो कोडेक के लिए YUV 4:4:4 डिकोडिंग का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>आपकी चुनी गई सराउंड साउंड सेटिंग मौजूदा ऑडियो डिवाइस द्वारा समर्थित नहीं है।</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>ऑडियो डिवाइस खोलना विफल रहा। इस सत्र में ऑडियो उपलब्ध नहीं होगा।</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>%1 पर GeForce Experience का संस्करण Corvantis Client के इस बिल्ड द्वारा समर्थित नहीं है। %1 से स्ट्रीम करने के लिए आपको Corvantis Client अपडेट करना होगा।</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>रिमोट डेस्कटॉप माउस मोड सक्षम करने का आपका चयन गेम में समस्याएँ पैदा कर सकता है।</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>सॉफ़्टवेयर डिकोडिंग को बाध्य करने की आपकी सेटिंग से स्ट्रीमिंग प्रदर्शन खराब हो सकता है।</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>4K स्ट्रीमिंग के लिए GeForce Experience 3.0 या उससे नया आवश्यक है।</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>जुड़े हुए एक गेमपैड की कोई मैपिंग नहीं है और वह उपयोग योग्य नहीं होगा। इसे ठीक करने के लिए सहायता पृष्ठ देखें।</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>आपके होस्ट पीसी का GPU 4K से अधिक वीडियो रिज़ॉल्यूशन स्ट्रीम करने का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>4K से अधिक वीडियो रिज़ॉल्यूशन H.264 कोडेक द्वारा समर्थित नहीं हैं।</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>आपका कोडेक चयन और हार्डवेयर डिकोडिंग बाध्य करने की सेटिंग संगत नहीं हैं। इस पीसी का GPU आपके चुने गए कोडेक को डिकोड करने का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>हार्डवेयर डिकोडिंग बाध्य करने का आपका चयन पूरा नहीं किया जा सकता, क्योंकि इस पीसी के GPU में हार्डवेयर डिकोडिंग समर्थन नहीं है।</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>चुना गया स्थानीय मॉनिटर बदल गया है या उपलब्ध नहीं है। जिस मॉनिटर का उपयोग करना है, उस पर फिर से शुरू करें।</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>होस्ट से कोई वीडियो प्राप्त नहीं हुआ।</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>इन पोर्ट के लिए अपने फ़ायरवॉल और पोर्ट फ़ॉरवर्डिंग नियम जाँचें: %1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>आपका नेटवर्क कनेक्शन अच्छा प्रदर्शन नहीं कर रहा। अपनी वीडियो बिटरेट सेटिंग कम करें या तेज़ कनेक्शन आज़माएँ।</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>स्ट्रीम शुरू करते समय आपके होस्ट पीसी पर कुछ गड़बड़ हो गई।</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>सुनिश्चित करें कि आपके होस्ट पीसी पर कोई DRM-सुरक्षित सामग्री खुली न हो। आप होस्ट पीसी को पुनः आरंभ करके भी देख सकते हैं।</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>होस्ट पीसी ने एक गंभीर वीडियो एन्कोडिंग त्रुटि की सूचना दी।</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>HDR मोड अक्षम करके, स्ट्रीमिंग रिज़ॉल्यूशन बदलकर, या होस्ट पीसी का डिस्प्ले रिज़ॉल्यूशन बदलकर देखें।</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>कनेक्शन समाप्त हुआ</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>त्रुटि कोड: %1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>पीसी से धीमा कनेक्शन
अपनी बिटरेट कम करें</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>पीसी से कमज़ोर कनेक्शन</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>स्टार्टअप के दौरान स्थानीय मॉनिटर बदल गया। अपने चुने हुए मॉनिटर पर स्ट्रीम फिर से शुरू करें।</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>VM के बूट पूरा होने की प्रतीक्षा (प्रयास %1)</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>VM चल रहा है, लेकिन उसके अंदर की स्ट्रीमिंग सेवा (Corvantis Host) जवाब नहीं दे रही। VM कंसोल खोलें और सुनिश्चित करें कि अतिथि में Corvantis Host इंस्टॉल है और चल रहा है, फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>होस्ट ने त्रुटि लौटाई: %1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>वीडियो डिकोडर आरंभ नहीं हो सका। कृपया अपनी स्ट्रीमिंग सेटिंग्स जाँचें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>Vulkan विफल रहा और कोई संगत HDR रेंडरर उपलब्ध नहीं है। किसी समर्थित वीडियो फ़ॉर्मेट के साथ फिर से कनेक्ट करें।</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>डिकोडर विंडो किसी दूसरे मॉनिटर पर खुली। अपने चुने हुए मॉनिटर पर डिस्प्ले सेटअप फिर से आज़माएँ।</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>गेमपैड माउस मोड सक्रिय
निष्क्रिय करने के लिए Start देर तक दबाएँ</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>चुना गया मॉनिटर या उसका नेटिव मोड बदल गया। जिस मॉनिटर का उपयोग करना है, उस पर डिस्प्ले सेटअप फिर से आज़माएँ।</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>स्ट्रीमिंग विंडो खुलने से पहले स्थानीय मॉनिटर बदल गया। अपने चुने हुए मॉनिटर पर फिर से शुरू करें।</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>स्ट्रीमिंग विंडो बनते समय चुना गया मॉनिटर बदल गया। अपने चुने हुए मॉनिटर पर फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>चुने गए मॉनिटर पर फ़ुलस्क्रीन नहीं खोला जा सका: %1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>विंडो मैनेजर ने स्ट्रीम को किसी दूसरे मॉनिटर पर रख दिया। चुने गए मॉनिटर पर फिर से प्रयास करें; Wayland पर फ़ुलस्क्रीन या कंपोज़िटर के विंडो-प्लेसमेंट नियम का उपयोग करें।</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>माइक म्यूट है</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>नेटिव क्लिपबोर्ड की बातचीत विफल रही। फिर से प्रयास करने से पहले दोबारा कनेक्ट करें।</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>क्लिपबोर्ड टेक्स्ट अमान्य है या 1 MiB से अधिक है। बड़ी सामग्री के लिए &quot;फ़ाइल भेजें&quot; का उपयोग करें।</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>क्लिपबोर्ड होस्ट को भेजा जा रहा है…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>एक क्लिपबोर्ड ट्रांसफ़र पहले से चल रहा है।</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>कैमरा चालू - Ctrl+Alt+Shift+B: बंद</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>होस्ट क्लिपबोर्ड तैयार है। इनपुट या फ़ोकस बदलने के बाद स्वचालित पेस्ट रद्द कर दिया गया; ऐप्लिकेशन की पेस्ट कार्रवाई का उपयोग करें।</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>होस्ट क्लिपबोर्ड तैयार है।</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>होस्ट क्लिपबोर्ड तैयार है, लेकिन पेस्ट कुंजियाँ नहीं भेजी जा सकीं। ऐप्लिकेशन की पेस्ट कार्रवाई का उपयोग करें।</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Corvantis Client cannot open its window: no X11 or Wayland session and no DRM display device was found. Start it in a desktop session, or use one of the command-line actions that need no window (see --help).</source>
        <translation>Corvantis Client अपनी विंडो नहीं खोल सकता: कोई X11 या Wayland सत्र और कोई DRM डिस्प्ले डिवाइस नहीं मिला। इसे किसी डेस्कटॉप सत्र में शुरू करें, या उन कमांड-लाइन कार्रवाइयों में से किसी का उपयोग करें जिन्हें विंडो की आवश्यकता नहीं होती (--help देखें)।</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>%1 फिर से शुरू किया जा रहा है...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>%1 शुरू किया जा रहा है...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>%1 शुरू करना विफल: त्रुटि %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>इन पोर्ट के लिए अपने फ़ायरवॉल और पोर्ट फ़ॉरवर्डिंग नियम जाँचें: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>इस पीसी का इंटरनेट कनेक्शन Corvantis Client को ब्लॉक कर रहा है। इस नेटवर्क से जुड़े रहने पर इंटरनेट पर स्ट्रीमिंग शायद काम न करे।</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>सुझाव:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>अपना सत्र डिस्कनेक्ट करने के लिए %1 दबाएँ</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>सेटअप के दौरान क्लाइंट स्क्रीन बदल गई। नई स्क्रीन से मिलान के लिए स्ट्रीम फिर से शुरू करें।</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>डिवाइस डायग्नोस्टिक्स एकत्र करने के लिए जॉयस्टिक/व्हील फ़ॉरवर्डिंग सक्षम करके स्ट्रीम शुरू करें।</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>दस्तावेज़ फ़ोल्डर उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>डायग्नोस्टिक्स रिपोर्ट नहीं बनाई जा सकी।</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>डायग्नोस्टिक्स रिपोर्ट पूरी नहीं की जा सकी।</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>डायग्नोस्टिक्स सहेजे गए: %1</translation>
    </message>
</context>
<context>
    <name>SunshineCredentialsDialog</name>
    <message>
        <source>Sunshine Credentials – %1</source>
        <translation>Sunshine क्रेडेंशियल – %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>Sunshine क्रेडेंशियल</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>इस होस्ट के लिए Sunshine वेब UI क्रेडेंशियल दर्ज करें</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>उपयोगकर्ता नाम</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>अगली बार के लिए क्रेडेंशियल सहेजें</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>सहेजें और फिर से प्रयास करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>SystemProperties</name>
    <message>
        <source>Display %1</source>
        <translation>डिस्प्ले %1</translation>
    </message>
</context>
<context>
    <name>TransfersDialog</name>
    <message>
        <source>File transfers</source>
        <translation>फ़ाइल ट्रांसफ़र</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>कतार में</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>फ़ोल्डर की योजना</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>तैयारी</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>भेजा जा रहा है</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>प्राप्त हो रहा है</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>सहेजना / सत्यापन</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>रद्द हो रहा है</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>रद्द किया गया</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>रुका हुआ</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>बाधित — फिर से शुरू किया जा सकता है</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>विफल</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>पूर्णता अपुष्ट</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>पूरा हुआ</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>समीक्षा की प्रतीक्षा</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>छोड़ा गया</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>लगभग %1 सेकंड शेष</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>%1 ट्रांसफ़र लंबित हैं। यह पैनल बंद करने पर भी वे चलते रहेंगे।</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>%1 ट्रांसफ़र फिर से शुरू किए जा सकते हैं। हर ट्रांसफ़र का संदेश देखें और आवश्यकता हो तो फ़ाइल या फ़ोल्डर की एक्सेस बहाल करें; होस्ट की प्रतिधारण सीमाएँ लागू होती हैं।</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>ट्रांसफ़र और परिणाम क्लाइंट पुनः आरंभ होने पर भी सहेजे रहते हैं, जब तक आप उन्हें साफ़ न करें।</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>अपलोड टकराव:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>दोनों रखें</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>मौजूदा छोड़ें</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>मौजूदा बदलें</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>बैंडविड्थ…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>समीक्षा किए गए ट्रांसफ़र स्वीकृत करें</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>सभी फिर से शुरू करें</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>सभी रोकें</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>लंबित रद्द करें</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>विफल फिर से आज़माएँ</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>पूरे हुए साफ़ करें</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>इतिहास साफ़ करें…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>गंतव्य: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>फिर से शुरू करें</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Locate destination…</source>
        <translation>गंतव्य खोजें…</translation>
    </message>
    <message>
        <source>Locate source…</source>
        <translation>स्रोत खोजें…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>अपलोड फिर से आज़माएँ (दूसरी प्रति बन सकती है)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>फिर से प्रयास करें</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>अभी कोई ट्रांसफ़र नहीं</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>फ़ाइलें भेजने या होस्ट फ़ाइलें ब्राउज़ करने के लिए किसी पेयर किए गए पीसी पर &quot;फ़ाइलें&quot; खोलें। आपका ट्रांसफ़र इतिहास यहाँ दिखाई देगा।</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>फ़ाइलें जोड़ने के लिए किसी पेयर किए गए पीसी पर &quot;फ़ाइल भेजें…&quot; का उपयोग करें।</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>ट्रांसफ़र इतिहास साफ़ करें?</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>सभी निष्क्रिय प्रविष्टियाँ हटाएँ, जिनमें विफल, रद्द, रुके हुए और बाधित ट्रांसफ़र शामिल हैं। हटाया गया रुका काम फिर से शुरू नहीं होगा। चल रहे और कतार में लगे ट्रांसफ़र जारी रहेंगे, और पूरी हुई फ़ाइलें रखी जाएँगी। जो पुनर्प्राप्ति डेटा सुरक्षित रूप से साफ़ नहीं किया जा सकता वह सुरक्षित रहता है; रखा गया होस्ट डेटा सामान्य रूप से समाप्त होता है।</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>ट्रांसफ़र बैंडविड्थ</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>पेलोड सीमा KiB/s में (0 = असीमित)। परिवर्तन सक्रिय ट्रांसफ़र पर लागू होते हैं।</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>स्ट्रीमिंग के दौरान कम करें</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>मूल गंतव्य खोजें</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>मूल स्रोत खोजें</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>यदि मूल गंतव्य फ़ोल्डर की पोर्टल अनुमति समाप्त हो गई है, तो उसे फिर से चुनें। उसकी छिपी पुनर्प्राप्ति फ़ाइलें रहने दें। फिर से शुरू करने पर डायरेक्टरी स्वामित्व और सहेजी गई सामग्री जाँची जाती है; कोई दूसरा फ़ोल्डर अधूरे डाउनलोड को नहीं अपना सकता।</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>यदि मूल फ़ाइल की पोर्टल अनुमति समाप्त हो गई है, तो उसे फिर से चुनें, या उसका नया स्थानीय पथ दर्ज करें। फिर से शुरू करने पर भेजने से पहले उसकी सामग्री सत्यापित होती है।</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>मूल गंतव्य फ़ोल्डर</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>स्थानीय स्रोत पथ</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>ब्राउज़ करें…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>डाउनलोड गंतव्य खोजें</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>स्रोत फ़ोल्डर खोजें</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>स्रोत फ़ाइल खोजें</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>इस पूरे रुके हुए फ़ोल्डर के लिए स्रोत रूट अपडेट करें</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>Corvantis Client के लिए अपडेट उपलब्ध: संस्करण %1</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>अपने ब्राउज़र में खोलें</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>Corvantis Client इस कंप्यूटर पर वेब ब्राउज़र नहीं खोल सका। यह पता स्वयं किसी ब्राउज़र में खोलें:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>पता कॉपी करें</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>ऑफ़-पीक</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>ऑन-पीक</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>उपयोग टाइमर उपलब्ध नहीं।</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>उपयोग योजना उपलब्ध नहीं। आज का शेड्यूल डाउनलोड करने के लिए रिमोट पावर-ऑन के ज़रिए प्रमाणीकरण करें।</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>उपयोग ट्रैकिंग रुकी हुई है।</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>सत्र समाप्त हो रहा है। बढ़ाने के लिए क्रेडिट उपयोग करें</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>आवंटन समयावधि से बाहर (EST)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>अगला: %1, %2 पर (%3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>सक्रिय</translation>
    </message>
    <message>
        <source>Remaining: %1 (%2 s)</source>
        <translation>शेष: %1 (%2 सेकंड)</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>शेष समय उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>कुल सीमा: %1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>कुल सीमा: --</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>दैनिक भत्ता डेटा प्राप्त किया जा रहा है...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>%1 सेकंड में भत्ता फिर से प्राप्त करने का प्रयास...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>शेष क्रेडिट: %1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>क्रेडिट चेतावनी: %1 से कम क्रेडिट शेष।</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>वर्तमान समय (EST): %1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>घंटों के भत्ते लोड नहीं हो सके। कृपया रीफ़्रेश करें।</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>Corvantis क्रेडेंशियल रीफ़्रेश किए जा रहे हैं…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>साइन इन करने के बाद Corvantis सेवा ने दैनिक भत्ता अनुरोध फिर से अस्वीकार कर दिया।</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>योजना प्रतिक्रिया में JSON ऑब्जेक्ट नहीं है</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>योजना प्रतिक्रिया में समयावधि परिभाषाएँ नहीं हैं</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>योजना एंडपॉइंट ने कोई उपयोग योग्य समयावधि नहीं लौटाई</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>ऑफ़-पीक (डिफ़ॉल्ट)</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>ऑन-पीक (डिफ़ॉल्ट)</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>डिफ़ॉल्ट उपयोग योजना</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>योजना प्रतिक्रिया में बहुत अधिक समयावधियाँ हैं</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>वर्चुअल मशीन रुक गई</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>वर्चुअल मशीन बंद हो रही है</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>VM कनेक्ट करने के लिए तैयार</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>वर्चुअल मशीन तैयार हो रही है</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>%1 रुक गया है। यदि AMD GPU पास-थ्रू किया गया था, तो VM रोकने से वह होस्ट ऐप्स के लिए वापस नहीं मिलता। होस्ट बंद करें, पावर-ऑफ़ की पुष्टि करें, छह मिनट प्रतीक्षा करें, फिर होस्ट GPU ऐप्स उपयोग करने से पहले Gaming/Bare Metal मोड शुरू करें।</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>%1 को तुरंत पावर-ऑफ़ करने का अनुरोध किया जा रहा है और पुष्टि की प्रतीक्षा है।</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>%1 को सही तरीके से बंद करने का अनुरोध किया जा रहा है और उसके OS के पावर-ऑफ़ होने की प्रतीक्षा है।</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>GPU पासथ्रू सक्रिय है और अतिथि की Corvantis Host सेवा पहुँच योग्य है। जब कनेक्ट करना हो, डेस्कटॉप या कोई ऐप चुनें।</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>GPU असाइनमेंट जाँचा जा रहा है और VM के अंदर Corvantis Host की प्रतीक्षा है। GPU तैयारी के दौरान होस्ट कुछ पल के लिए डिस्कनेक्ट हो सकता है। इसमें चार मिनट तक लग सकते हैं।</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>VM तैयार करने से स्ट्रीम शुरू नहीं होती। तैयार होने के बाद आप डेस्कटॉप या कोई ऐप चुनते हैं।</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>प्रतीक्षा बंद करें</translation>
    </message>
</context>
<context>
    <name>VmTransitionManager</name>
    <message>
        <source>The selected VM did not confirm shutdown within 240 seconds. Check its status before trying again.</source>
        <translation>चुने गए VM ने 240 सेकंड के भीतर शटडाउन की पुष्टि नहीं की। फिर से प्रयास करने से पहले उसकी स्थिति जाँचें।</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>VM 240 सेकंड के भीतर तैयार नहीं हुआ। GPU असाइनमेंट और VM के अंदर Corvantis Host सेवा जाँचें। हो सकता है VM अभी भी शुरू हो रहा हो।</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>होस्ट ने पेयर किए गए प्रमाणपत्र से अलग प्रमाणपत्र प्रस्तुत किया।</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>होस्ट का पता अज्ञात है। होस्ट रीफ़्रेश करें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>होस्ट का कोई पिन किया गया प्रमाणपत्र नहीं है। इसका मोड बदलने से पहले इसके साथ पेयर करें।</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>होस्ट शटडाउन विफल: %1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>प्रमाणीकरण विफल। संग्रहीत होस्ट क्रेडेंशियल जाँचें।</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>VM की पहचान उपलब्ध नहीं है। रोकने से पहले VM सूची रीफ़्रेश करें।</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>होस्ट का कोई पिन किया गया प्रमाणपत्र नहीं है। VM रोकने से पहले इसके साथ पेयर करें।</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>शटडाउन से पहले चुना गया VM सत्यापित किया जा रहा है...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>चुना गया VM गायब हो गया, बदल दिया गया, या सत्यापित नहीं हो सका। आगे कोई रोकने का अनुरोध नहीं भेजा जाएगा। VM सूची रीफ़्रेश करें।</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>पहचान-जाँच के साथ VM रोकने के समर्थन के लिए Corvantis Host अपडेट करें।</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>चुने गए VM के OS के पावर-ऑफ़ होने की प्रतीक्षा...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>चुने गए VM की पावर स्थिति सत्यापित नहीं हो सकी। रोकने से पहले उसकी स्थिति रीफ़्रेश करें।</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>शटडाउन प्रतिक्रिया बाधित हुई — चुना गया VM जाँचा जा रहा है...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>VM रोकना विफल: %1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>VM रोकते समय होस्ट से अप्रत्याशित प्रतिक्रिया</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>होस्ट ने चुने गए VM की पहचान की पुष्टि नहीं की। फिर से प्रयास करने से पहले उसकी स्थिति रीफ़्रेश करें।</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>VM रुक गया। यदि AMD GPU पास-थ्रू किया गया था, तो होस्ट GPU ऐप्स पर लौटने के लिए होस्ट शटडाउन, पावर-ऑफ़ की पुष्टि, छह मिनट का कूलडाउन और फिर Gaming/Bare Metal स्टार्टअप आवश्यक है।</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>होस्ट की पहचान उपलब्ध नहीं है। VM तैयार करने से पहले होस्ट रीफ़्रेश करें।</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>VM की पहचान और GPU की तैयारी सत्यापित नहीं हैं। VM सूची रीफ़्रेश करें; यदि तैयारी की जानकारी फिर भी उपलब्ध न हो तो Corvantis Host अपडेट करें।</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>होस्ट का कोई पिन किया गया प्रमाणपत्र नहीं है। VM तैयार करने से पहले इसके साथ पेयर करें।</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>VM के GPU की तैयारी जाँची जा रही है...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>होस्ट ने अमान्य VM तैयारी प्रतिक्रिया लौटाई।</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>होस्ट की पहचान बदल गई या तैयारी रिपोर्टिंग समर्थित नहीं है। होस्ट रीफ़्रेश करें और Corvantis Host अपडेट करें।</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>इस VM के लिए GPU की तैयारी सत्यापित नहीं की जा सकती। VM सूची रीफ़्रेश करें और जाँचें कि Corvantis Host प्रति-VM तैयारी का समर्थन करता है।</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>होस्ट द्वारा इस VM के GPU की तैयारी रीफ़्रेश करने की प्रतीक्षा...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>चुना गया VM बदल दिया गया। रीफ़्रेश की गई ऐप सूची से इसे फिर से चुनें।</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>इस होस्ट पर कोई भौतिक GPU उपलब्ध नहीं है। मौजूदा पावर नियंत्रणों से Gaming/Bare Metal मोड शुरू करें, फिर VM को फिर से तैयार करें।</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>कनेक्ट करने के लिए तैयार — GPU पासथ्रू सक्रिय</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>GPU इस VM को असाइन नहीं है। इस VM को तैयार करने से पहले जाँचें कि GPU किस VM के पास है।</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>GPU तैयारी के दौरान VM ने त्रुटि की सूचना दी।</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>GPU पासथ्रू तैयार किया जा रहा है...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>GPU असाइन किया गया — अतिथि कनेक्शन प्रॉक्सी की प्रतीक्षा...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>GPU असाइन किया गया — VM के अंदर Corvantis Host की प्रतीक्षा...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>GPU स्वामित्व, ROM, फ़र्मवेयर और VM हेल्पर संगतता जाँची जा रही है...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>GPU प्रीफ़्लाइट के दौरान प्रमाणीकरण विफल रहा। संग्रहीत होस्ट क्रेडेंशियल जाँचें।</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>GPU-स्टार्ट प्रीफ़्लाइट पूरा नहीं हो सका। होस्ट कनेक्टिविटी जाँचें और मेल खाते Corvantis Host VM-समर्थन घटक इंस्टॉल करें।</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>होस्ट ने अमान्य GPU प्रीफ़्लाइट प्रतिक्रिया लौटाई।</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>होस्ट ने GPU तैयारी रोक दी।</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>GPU प्रीफ़्लाइट के दौरान VM/होस्ट की पहचान बदल गई। VM सूची रीफ़्रेश करें।</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>GPU प्रीफ़्लाइट सफल रहा। GPU जोड़ने के लिए इस चल रहे VM को पुनः आरंभ करना होगा।</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>GPU पासथ्रू तैयार किया जा रहा है और VM शुरू हो रहा है...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>तैयारी के दौरान होस्ट डिस्कनेक्ट हुआ — VM की तैयारी की प्रतीक्षा...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>VM तैयारी का अनुरोध किया गया — GPU असाइनमेंट और Corvantis Host की प्रतीक्षा...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>होस्ट की प्रतिक्रिया बहुत बड़ी थी।</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>GPU-स्टार्ट प्रीफ़्लाइट पूरा नहीं हो सका: %1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>WEBGPU की जाँच</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>WEBGPU उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>WEBGPU नहीं जाँचा गया</translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>संस्करण %1</translation>
    </message>
    <message>
        <source>Join our community on Discord</source>
        <translation>Discord पर हमारे समुदाय से जुड़ें</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>गेमिंग पीसी जोड़ें</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>ग्राहक पोर्टल</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>कनेक्शन टेस्ट</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>पीसी जोड़ें</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>सहायता, खाता और टूल</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>सहायता और समर्थन</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>ग्राहक पोर्टल</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>इंटरनेट स्पीड टेस्ट</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>Discord पर समुदाय</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>फ़ाइल ट्रांसफ़र (%1 लंबित)</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>फ़ाइल ट्रांसफ़र</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>क्या आप वाकई बाहर निकलना चाहते हैं?</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis Client को कोई काम करता हुआ हार्डवेयर-त्वरित वीडियो डिकोडर नहीं मिला। इस कॉन्फ़िगरेशन में आपका स्ट्रीमिंग प्रदर्शन बहुत खराब हो सकता है।</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>इस समस्या को हल करने के बारे में अधिक जानकारी के लिए सहायता बटन पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>हार्डवेयर त्वरण XWayland पर काम नहीं करता। XWayland पर जारी रखने से स्ट्रीमिंग प्रदर्शन खराब हो सकता है। QT_QPA_PLATFORM=wayland के साथ चलाकर देखें या X11 पर स्विच करें।</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>अधिक जानकारी के लिए सहायता बटन पर क्लिक करें।</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>Corvantis Client का यह संस्करण आपके पीसी के लिए ऑप्टिमाइज़ नहीं है। सर्वोत्तम स्ट्रीमिंग प्रदर्शन के लिए कृपया Corvantis Client का &apos;%1&apos; संस्करण डाउनलोड करें।</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>Corvantis Client को बिना मैपिंग वाले गेमपैड मिले:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>अपने गेमपैड मैप करने की जानकारी के लिए सहायता बटन पर क्लिक करें।</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>फ़ाइल ट्रांसफ़र: %1 लंबित — प्रगति देखें</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>फ़ाइल ट्रांसफ़र समीक्षा की प्रतीक्षा में — खोलें</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>फ़ाइल ट्रांसफ़र: %1 रुके हुए या बाधित — फिर से शुरू करें</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>फ़ाइल ट्रांसफ़र पूरे हुए — परिणाम देखें</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>यह पीसी अब तैयार नहीं है। गेमिंग पीसी जाँचें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>फ़ाइल ट्रांसफ़र: %1 विफल — कारण देखें</translation>
    </message>
</context>
</TS>
