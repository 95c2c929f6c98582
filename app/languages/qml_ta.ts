<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>கேமிங் கணினியைச் சேர்</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>இந்தக் கணினிக்குப் பெயர் வைக்கவும் (விருப்பத்தேர்வு)</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>ஒவ்வொரு சிறந்த கணினிக்கும் ஒரு பெயர் வேண்டும். உங்களுடையதன் பெயர் என்ன? (முற்றிலும் விருப்பத்தேர்வு)</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>கேமிங் கணினியின் பெயர் (விருப்பத்தேர்வு)</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>உங்கள் ஹோஸ்ட் கணினியின் IP முகவரியை உள்ளிடவும்:</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>ஹோஸ்ட் IP முகவரி</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>ஹோஸ்ட் IP-ஐச் சேர்</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>உங்கள் கேமிங் கணினியைத் தொடங்கி ஜோடியாக்க உள்நுழையவும்</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>அமர்வு வரம்பை மாற்றாவிட்டால், உங்கள் கேமிங் கணினி 2 மணிநேரத்துக்குப் பிறகு தானாக அணைந்துவிடும். உங்கள் கணக்குத் தளத்தில் வரம்பை 12 மணிநேரம் வரை நீட்டிக்கலாம்.</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>கணக்குத் தளத்தைத் திற</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>பயனர்பெயர் அல்லது அடையாளங்காட்டி</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>கடவுச்சொல் அல்லது ரகசிய டோக்கன்</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>Corvantis Host-க்கும் இதே உள்நுழைவு விவரங்களைப் பயன்படுத்து</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>Corvantis Host உள்நுழைவு விவரங்கள்</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>Corvantis Host பயனர்பெயர்</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>Corvantis Host கடவுச்சொல்</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>உள்நுழைவு விவரங்களை இந்தச் சாதனத்தில் சேமி</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>தொடங்கி ஜோடியாக்கு</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>பதிலாக ஹோஸ்ட் IP-ஐப் பயன்படுத்து</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>தானியங்கு ஜோடியாக்கத்துக்குத் திரும்பு</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>மேம்பட்ட அமைப்புகள்</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>வீடியோ குறிவிலக்கி</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>தானியங்கு (பரிந்துரைக்கப்படுகிறது)</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>மென்பொருள் குறிவிலக்கத்தைக் கட்டாயப்படுத்து</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>வன்பொருள் குறிவிலக்கத்தைக் கட்டாயப்படுத்து</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>வீடியோ கோடெக்</translation>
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
        <translation>AV1 (சோதனை)</translation>
    </message>
    <message>
        <source>Enable HDR (Experimental)</source>
        <translation>HDR-ஐ இயக்கு (சோதனை)</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>ஸ்ட்ரீம் HDR திறன் கொண்டதாக இருக்கும், ஆனால் சில கேம்களில் HDR பயன்முறையை இயக்க உங்கள் ஹோஸ்ட் கணினியில் HDR மானிட்டர் தேவைப்படலாம்.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>இந்தக் கணினியில் HDR ஸ்ட்ரீமிங் ஆதரிக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>YUV 4:4:4-ஐ இயக்கு (சோதனை)</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>டெஸ்க்டாப்பையும் உரை அதிகமுள்ள கேம்களையும் ஸ்ட்ரீம் செய்ய நல்லது, ஆனால் வேகமான கேம்களுக்குப் பரிந்துரைக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>பிட்ரேட் வரம்பைத் திற (சோதனை)</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>Sunshine ஹோஸ்ட்களுடன் பயன்படுத்த மிக உயர்ந்த வீடியோ பிட்ரேட்டுகளைத் திறக்கும். Ethernet LAN இணைப்பில் ஸ்ட்ரீம் செய்யும்போது மட்டுமே இதைப் பயன்படுத்தவும்.</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>உள்ளூர் நெட்வொர்க்கில் கணினிகளைத் தானாகக் கண்டறி (பரிந்துரைக்கப்படுகிறது)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>தடுக்கப்பட்ட இணைப்புகளைத் தானாகக் கண்டறி (பரிந்துரைக்கப்படுகிறது)</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>ஸ்ட்ரீமிங்கின்போது செயல்திறன் புள்ளிவிவரங்களைக் காட்டு</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>ஸ்ட்ரீமிங்கின்போது நிகழ்நேர ஸ்ட்ரீம் செயல்திறன் தகவலைக் காட்டு.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>ஸ்ட்ரீமிங்கின்போது எப்போது வேண்டுமானாலும் Ctrl+Alt+Shift+S அல்லது Select+L1+R1+X மூலம் இதை மாற்றலாம்.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Steam Link அல்லது Raspberry Pi-இல் செயல்திறன் மேலடுக்கு ஆதரிக்கப்படவில்லை.</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Unavailable</source>
        <translation>கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>கேமைத் தொடர்</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>கேமிலிருந்து வெளியேறு</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>GPU இணைப்புக்கு VM-ஐத் தயார்செய்</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>VM-உடன் இணை</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>கேமைத் தொடங்கு</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>நேரடித் தொடக்கம்</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>ஹோஸ்ட் தேர்ந்தெடுக்கப்பட்டதும் ஆப் தேர்வுக் கட்டத்தைத் தவிர்த்து, இந்த ஆப்பை உடனே தொடங்கு.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>கேமை மறை</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>இந்த கேமை ஆப் கட்டத்திலிருந்து மறைக்கவும். மறைக்கப்பட்ட கேம்களை அணுக, ஹோஸ்ட்டில் வலது கிளிக் செய்து %1 என்பதைத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>அனைத்து ஆப்களையும் காட்டு</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>VM-ஐ நிறுத்து</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>VM-ஐ வலுக்கட்டாயமாக நிறுத்து</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>தேர்ந்தெடுத்த VM இப்போது கிடைக்கவில்லை அல்லது அதன் அடையாளம் மாறியது. VM பட்டியலைப் புதுப்பித்து மீண்டும் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>ஒரு VM செயல்பாடு ஏற்கெனவே நடைபெறுகிறது.</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>இணைக்கத் தயார் — GPU passthrough செயலில் உள்ளது</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>VM நிலை கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>GPU தயார்நிலை சரிபார்க்கப்படவில்லை</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>GPU ஒதுக்கப்பட்டது — விருந்தினர் இணைப்புக்காகக் காத்திருக்கிறது</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>GPU தயாரிப்பு தேவை</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>VM இணைக்கத் தயாராக இல்லை</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>GPU passthrough செயலில் இருக்கும்போது கிடைக்காது</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>ஆன்லைனில் உள்ளது, தொடங்கத் தயார்</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>VM தொடங்குகிறது</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>VM பிழை</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>GPU தயார்நிலை சரிபார்க்கப்படவில்லை — சரிபார்க்கத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>GPU ஒதுக்கப்பட்டது — Corvantis Host மற்றும் இணைப்பு ப்ராக்ஸிக்காகக் காத்திருக்கிறது</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>VM GPU passthrough இல்லாமல் இயங்குகிறது — தயார்செய்யத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>VM நிறுத்தப்பட்டுள்ளது; தேர்ந்தெடுத்தால் VM தொடங்கும்</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>ஒரு VM GPU-வை வைத்திருக்கும்போது கிடைக்காது</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>VM செயல்பாட்டுக்காகக் காத்திருக்கிறது</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>ஆப் இயங்குகிறது · தொடரத் தயார்</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>தொடங்கத் தயார்</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>தொடரத் தயார் · GPU passthrough செயலில் உள்ளது</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>இணைக்கத் தயார் · GPU passthrough செயலில் உள்ளது</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>GPU ஒதுக்கப்பட்டது · விருந்தினருக்காகக் காத்திருக்கிறது</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>VM நிறுத்தப்பட்டுள்ளது</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>தேர்ந்தெடுத்த ஆப் இப்போது கிடைக்கவில்லை. மீண்டும் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>இயங்கும் ஆப் மாறியுள்ளது. மீண்டும் முயல்வதற்கு முன் ஆப் பட்டியலைப் பார்க்கவும்.</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>தேர்ந்தெடுத்த ஆப் மாறியுள்ளது அல்லது தொடங்கத் தயாராக இல்லை. மீண்டும் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>இந்தக் கணினியில் பயன்பாடுகள் எதுவும் இல்லை அல்லது சில பயன்பாடுகள் மறைக்கப்பட்டுள்ளன எனத் தெரிகிறது</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>அனைத்து ஆப்களும் / மறைக்கப்பட்டவை உட்பட</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>உங்கள் ஆப்களும் மெய்நிகர் கணினிகளும்</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>%1 உள்ளீடுகள் காட்டப்படுகின்றன</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>%1-இலிருந்து நிச்சயமாக வெளியேற வேண்டுமா? சேமிக்கப்படாத முன்னேற்றம் இழக்கப்படும்.</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>ஆப் செயல் கிடைக்கவில்லை</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>இந்த ஆப் VM அல்ல, அதை VM-ஆகத் தொடங்க முடியாது.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>கணினி</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>VM அடையாளம் கிடைக்கவில்லை. நிறுத்தும் முன் VM பட்டியலைப் புதுப்பிக்கவும்.</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>மறுதொடக்க உரையாடலைத் திறக்க முடியவில்லை. Corvantis Client-ஐப் புதுப்பிக்கவும் அல்லது மீண்டும் நிறுவவும்.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>ஹோஸ்ட் முகவரி தெரியவில்லை. ஹோஸ்ட்டைப் புதுப்பித்து மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>VM-ஐ நிறுத்து</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>VM-ஐ வலுக்கட்டாயமாக நிறுத்து</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>GPU passthrough-ஐத் தயார்செய்</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>%1 passthrough GPU இல்லாமல் இயங்குகிறது. தயார்செய்தால் VM மறுதொடக்கம் ஆகும், ஹோஸ்ட் ஸ்ட்ரீம் இடையூறு செய்யப்படலாம். முதலில் உங்கள் வேலையைச் சேமிக்கவும். தொடரவா?</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>%1-ஐ வலுக்கட்டாயமாக நிறுத்தவா? இது மின் பிளக்கை இழுப்பது போல, முறையான அணைப்பு இல்லாமல் இந்த VM-ஐ உடனே அணைக்கும். சேமிக்கப்படாத வேலை இழக்கப்படும். தொடரவா?</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>%1-ஐ நிறுத்தவா? இந்த VM-இல் சேமிக்கப்படாத வேலை இழக்கப்படலாம்.</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>VM பிழை</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>சேமித்த உள்நுழைவு விவரங்கள் இல்லை</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>இந்த ஹோஸ்ட்டுக்கு Sunshine உள்நுழைவு விவரங்கள் எதுவும் சேமிக்கப்படவில்லை. உங்கள் பயனர்பெயரையும் கடவுச்சொல்லையும் சேமிக்க அமைப்புகளில் &quot;உள்நுழைவு விவரங்களை நிர்வகி&quot; என்பதைப் பயன்படுத்தி, பின் மீண்டும் முயலவும்.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>ஆடியோ அமைப்புகள்</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>ஆடியோ உள்ளமைவு</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ஸ்டீரியோ</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1 சரவுண்ட் ஒலி</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1 சரவுண்ட் ஒலி</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>ஸ்ட்ரீமிங்கின்போது ஹோஸ்ட் கணினியின் ஸ்பீக்கர்களை ஒலியடக்கு</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>இந்த அமைப்பு நடைமுறைக்கு வர, தற்போது நடைபெறும் கேமை மறுதொடக்கம் செய்ய வேண்டும்</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>Corvantis Client செயலில் உள்ள சாளரமாக இல்லாதபோது ஆடியோ ஸ்ட்ரீமை ஒலியடக்கு</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Alt+Tab மூலம் ஸ்ட்ரீமிலிருந்து வெளியேறும்போது அல்லது வேறு சாளரத்தைக் கிளிக் செய்யும்போது Corvantis Client-இன் ஆடியோவை ஒலியடக்கும்.</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>தானியங்கு ஜோடியாக்கம்</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>உங்கள் கேமிங் கணினியைத் தொடங்கி ஜோடியாக்க உள்நுழையவும்</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>பயனர்பெயர் அல்லது அடையாளங்காட்டி</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>கடவுச்சொல் அல்லது ரகசிய டோக்கன்</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>அடுத்த முறைக்கு உள்நுழைவு விவரங்களைச் சேமி</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>தொடங்கி ஜோடியாக்கு</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
</context>
<context>
    <name>AutoPairFlow</name>
    <message>
        <source>Gaming PC</source>
        <translation>கேமிங் கணினி</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>பிழை ஏற்பட்டது – செய்தியைப் பார்க்கவும்…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>பயனர்பெயர், கடவுச்சொல் இரண்டையும் உள்ளிடவும்.</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>Corvantis உள்நுழைவை மீண்டும் முயல்கிறது…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API அங்கீகாரம் (ஆன்லைன் கட்டுப்பாட்டுப் பலகம்)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Corvantis ஜோடியாக்க உள்நுழைவு விவரங்கள்</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>அணைப்பு அங்கீகாரம்</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>%1-க்கான உள்நுழைவு விவரங்கள் சேமிக்கப்பட்டன</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>ஜோடியாக்கப்பட்டது, ஆனால் %1-ஐச் சேமிக்க முடியவில்லை. உள்நுழைவு விவரச் சேமிப்பக அமைப்புகளைச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>Corvantis ஹோஸ்ட் இன்னும் தொடங்கிக்கொண்டிருந்தபோது ஜோடியாக்க நேரம் முடிந்தது. சில வினாடிகள் காத்திருந்து மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>கேமிங் கணினி ஆன்லைனில் – ஜோடியாக்கம் நடைபெறுகிறது…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>ஜோடியாக்கப்பட்டது, ஆனால் உள்நுழைவு விவரங்களைச் சேமிக்க முடியவில்லை. மீண்டும் முயல &quot;உள்நுழைவு விவரங்களை நிர்வகி&quot; என்பதைப் பயன்படுத்தவும்.</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>Corvantis உள்நுழைவு விவரங்கள் தேவை – %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>Corvantis உள்நுழைவு விவரங்கள் தேவை</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Corvantis பயனர்பெயர்</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Corvantis கடவுச்சொல்</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>மீண்டும் முயல்</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
</context>
<context>
    <name>BasicSettingsGroup</name>
    <message>
        <source>Basic Settings</source>
        <translation>அடிப்படை அமைப்புகள்</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>தெளிவுத்திறனும் FPS-உம்</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>இவை நிலையான கைமுறை ஸ்ட்ரீமிங் மதிப்புகள். கண்டறியப்பட்ட முன்னமைவுகள் ஒவ்வொரு மானிட்டரின் பிக்சல் அளவைக் காட்டும்; அவை சாளரத்தைப் பின்தொடராது. நீங்கள் ஸ்ட்ரீமைத் தொடங்கும் மானிட்டரில் தானியங்குப் பொருத்தத்துக்குக் கணினியின் காட்சி அமைப்பு மெனுவைப் பயன்படுத்தவும்.</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>உங்கள் கணினி அல்லது நெட்வொர்க் இணைப்புக்கு மிக அதிகமான மதிப்புகளை அமைத்தால் தாமதம், தடுமாற்றம் அல்லது பிழைகள் ஏற்படலாம். ஸ்ட்ரீமிங் தொடங்கும்போது தேர்ந்தெடுத்த மானிட்டரில் குறிவிலக்கி ஆதரவு சரிபார்க்கப்படும்.</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>நேட்டிவ்: %1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>நேட்டிவ் (நாட்ச் தவிர்த்து): %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>தனிப்பயன்</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>தனிப்பயன் (%1 FPS)</translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation>வீடியோ பிட்ரேட்:</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>வீடியோ பிட்ரேட்: %1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>மெதுவான இணைப்புகளில் பிட்ரேட்டைக் குறைக்கவும். படத் தரத்தை அதிகரிக்க பிட்ரேட்டை உயர்த்தவும்.</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>இயல்புநிலையைப் பயன்படுத்து (%1 Mbps)</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>காட்சிப் பயன்முறை</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>முழுத்திரை பொதுவாகச் சிறந்த செயல்திறனைத் தரும், ஆனால் macOS Spaces, Alt+Tab, திரைப்பிடிப்புக் கருவிகள், திரை மேலடுக்குகள் போன்ற அம்சங்களுடன் எல்லையற்ற சாளரம் சிறப்பாகச் செயல்படலாம்.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>முழுத்திரை</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>எல்லையற்ற சாளரம்</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>சாளரம்</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(பரிந்துரைக்கப்படுகிறது)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>V-Sync-ஐ முடக்கினால் ஒரு ஃபிரேமுக்கும் குறைவான ரெண்டரிங் தாமதம் சாத்தியம், ஆனால் கண்ணுக்குத் தெரியும் கிழிசல் ஏற்படலாம்</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>ஃபிரேம் வேகக் கட்டுப்பாடு</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>மிக முன்னதாக வரும் ஃபிரேம்களைத் தாமதப்படுத்தி ஃபிரேம் வேகக் கட்டுப்பாடு சிறு தடுமாற்றத்தைக் குறைக்கும்</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>தனிப்பயன் தெளிவுத்திறன்களை GeForce Experience அதிகாரப்பூர்வமாக ஆதரிக்காததால், அது உங்கள் ஹோஸ்ட் காட்சித் தெளிவுத்திறனை அமைக்காது. கேமில் இருக்கும்போது அதைக் கைமுறையாக அமைக்க வேண்டும்.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>உங்கள் கிளையன்ட் அல்லது ஹோஸ்ட் கணினி ஆதரிக்காத தெளிவுத்திறன்கள் ஸ்ட்ரீமிங் பிழைகளை ஏற்படுத்தலாம்.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>தனிப்பயன் தெளிவுத்திறனை உள்ளிடவும்:</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>தனிப்பயன் ஃபிரேம் வீதத்தை உள்ளிடவும்:</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>வலை கேம்களை விளையாடு</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>கேம் கணினியுடன் இணை</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>நிறுத்து</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>நிராகரி</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>இந்தக் கேமிங் கணினியை வலுக்கட்டாயமாக அணை (உறுதிப்படுத்தல் தேவை).</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>இந்த அறிவிப்பை நிராகரி.</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>%1நி %2வி மீதமுள்ளது</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>பின்னணியில் தொடங்குகிறது</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>%1-ஐத் தொடங்கத் தயாராகிறது…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>இந்தக் கணினி அகற்றப்பட்டது. மீண்டும் தொடங்க ஒரு கணினியைத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>%1 இணைக்கத் தயார். உங்கள் கேமை விரும்பும்போது முடிக்கலாம்.</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>%1 இப்போது ஆன்லைனில் இல்லை. அதன் நிலையைச் சரிபார்க்க கேமிங் கணினிகளுக்குத் திரும்பவும்.</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>%1 ஆன்லைனில் உள்ளது, ஆனால் அதன் ஸ்ட்ரீமிங் சர்வர் பதிப்பு ஆதரிக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>%1 தொடங்குகிறது — காத்திருக்கும்போது ஒரு வலை கேம் விளையாடுங்கள்.</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>%1-ஐத் தொடங்க உங்கள் பவர்-ஆன் கணக்கை உள்ளிடவும்.</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>%1 பதிலளிக்கிறது. ஸ்ட்ரீமிங் சேவையைச் சரிபார்க்கிறது…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>தொடக்கக் கண்காணிப்பு நிறுத்தப்பட்டது. இணைக்கும் முன் கணினியின் நிலையைச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>%1-க்கு வலுக்கட்டாய அணைப்பைத் தயார்செய்கிறது…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>ஸ்ட்ரீமிங் சேவை இன்னும் தயாராகவில்லை. கணினியைச் சரிபார்த்து மீண்டும் முயலவும்.</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>கேமரா அணைக்கப்பட்டது.</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>தேர்ந்தெடுத்த கேமரா கிடைக்கவில்லை. அமைப்புகளில் ஒரு கேமராவைத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>உள்ளூர் கேமரா எதுவும் கிடைக்கவில்லை.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>கேமராவைத் தொடங்குகிறது…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>இந்தக் கேமரா தேர்ந்தெடுத்த தெளிவுத்திறன்/ஃபிரேம் வீதத்தை வழங்கவில்லை. ஆதரிக்கப்படும் பயன்முறையைத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>கேமராவை அணுக முடியவில்லை. அனுமதிகளையும் வேறு பயன்பாடு அதைப் பயன்படுத்துகிறதா என்பதையும் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>கேமரா துண்டிக்கப்பட்டது அல்லது அணுகல் திரும்பப் பெறப்பட்டது.</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>கேமரா கிடைக்கவில்லை. Linux ஹோஸ்ட்டில் கேமரா passthrough-ஐ இயக்கி மீண்டும் இணைக்கவும்.</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>தேர்ந்தெடுத்த கேமரா பயன்முறையை இந்த ஹோஸ்ட் வழங்கவில்லை.</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 கேமரா போக்குவரத்தை மாற்றுகிறது…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>கேமரா இயக்கத்தில் - %1x%2, அதிகபட்சம் %3 FPS · %4 - Ctrl+Alt+Shift+B: அணை</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>கேமரா பிடிப்பு அல்லது பதிவேற்றம் முன்னேறுவது நின்றுவிட்டது.</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>கேமரா அமர்வை உள்ளமைக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>இயல்புநிலைக் கேமரா</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>கேமரா பிடிப்பு தேர்ந்தெடுத்த தெளிவுத்திறன் அல்லது வடிவத்துடன் பொருந்தவில்லை.</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>கேமரா ஃபிரேம் தேர்ந்தெடுத்த பயன்முறையின் வரம்பை மீறுகிறது.</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>கேமரா குறியாக்கம் தோல்வியடைந்தது.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>வன்பொருள் கேமரா குறியாக்கம் தோல்வியடைந்தது.</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>கேமரா குறியாக்கியிடமிருந்து எதிர்பாராத வெளியீடு.</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>சுருக்கப்பட்ட கேமராவைத் தொடங்க முடியவில்லை.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>கேமரா passthrough (Linux ஹோஸ்ட்)</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>சேமித்த கேமரா (பார்க்கப் புதுப்பிக்கவும்)</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>இயல்புநிலைக் கேமரா</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>கேமராக்களைப் புதுப்பி</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>ஸ்ட்ரீமின்போது கேமராவை இயக்க அல்லது அணைக்க Ctrl+Alt+Shift+B அழுத்தவும். ஒவ்வொரு அமர்வும் கேமரா அணைந்த நிலையில் தொடங்கும். Qt 6.4+ Multimedia மற்றும் Linux ஹோஸ்ட்டில் உள்ளமைக்கப்பட்ட மெய்நிகர் கேமரா தேவை. கிடைத்தால் கேமராவின் H.264/H.265 ஸ்ட்ரீம் பயன்படும், இல்லையெனில் வன்பொருள் H.264, அதன்பின் JPEG இணக்கம். தேர்ந்தெடுத்த பாதையைக் கேமரா நிலை காட்டும். உயர் பயன்முறைகளுக்குப் பொருந்தும் கேமரா திறன்களும் போதுமான கிளையன்ட், ஹோஸ்ட், நெட்வொர்க் செயல்திறனும் தேவை.</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>கேமரா தெளிவுத்திறனும் ஃபிரேம் வீதமும்</translation>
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
        <translation>கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.</source>
        <translation>இந்த ஆப்பை Bare Metal பயன்முறையில் தொடங்கும் முன் ஹோஸ்ட்டை அணைக்க வேண்டும். அணைத்த பிறகு, Bare Metal ஹோஸ்ட்டை மீண்டும் தொடங்கும் முன் 6 நிமிடங்கள் காத்திருக்கவும்.</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>கேமைத் தொடர்</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>கேமிலிருந்து வெளியேறு</translation>
    </message>
</context>
<context>
    <name>ClassicPcGrid</name>
    <message>
        <source>WEB</source>
        <translation>வலை</translation>
    </message>
</context>
<context>
    <name>CliHost</name>
    <message>
        <source>Failed to connect to %1</source>
        <translation>%1-உடன் இணைக்க முடியவில்லை</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>கணினி %1 ஜோடியாக்கப்படவில்லை. கேம் பட்டியலைப் பெறும் முன் ஜோடியாக்க Corvantis Client-ஐத் திறக்கவும்.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>கணினியுடன் இணைப்பை ஏற்படுத்துகிறது...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>ஜோடியாக்குகிறது... %2-இல் &apos;%1&apos; என உள்ளிடவும்.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>ஜோடியாக்கம் வெற்றிகரமாக முடிந்தது</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 ஏற்கெனவே ஜோடியாக்கப்பட்டுள்ளது</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>%2 முகவரியில் உள்ள கணினியான %1 ஒரு தனிக் கணினியாக ஜோடியாக்கப்பட்டது: அது %3 அல்லாத வேறொரு கணினி; அந்தக் கணினி அப்படியே விடப்பட்டது. %3 இனி இல்லையென்றால், Corvantis Client இல் அதை நீக்கவும்.</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>கணினியுடன் இணைப்பை ஏற்படுத்துகிறது...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>ஆப்பிலிருந்து வெளியேறுகிறது...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>%1 பயன்பாட்டைக் கண்டறிய முடியவில்லை</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>கணினியுடன் இணைப்பை ஏற்படுத்துகிறது...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>ஆப் பட்டியலை ஏற்றுகிறது...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>%1-இலிருந்து நிச்சயமாக வெளியேற வேண்டுமா? சேமிக்கப்படாத முன்னேற்றம் இழக்கப்படும்.</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>கணினி %1 ஜோடியாக்கப்படவில்லை. ஸ்ட்ரீம் செய்யும் முன் ஜோடியாக்க Corvantis Client-ஐத் திறக்கவும்.</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>ஆப்பிலிருந்து வெளியேற முடியவில்லை, காரணம்: %1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>%1 இன் அடையாளம் மாறியுள்ளது: ஜோடியாக்கப்பட்ட சான்றிதழை அது இனி காட்டவில்லை. அது மீண்டும் நிறுவப்பட்டிருந்தால், &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; மூலம் மீண்டும் ஜோடியாக்கி, அந்த PIN-ஐ ஹோஸ்ட்டில் உள்ளிடவும்; இல்லையெனில் Corvantis Client இல் அதை நீக்கவும்.</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>%1, %2 முகவரியில் பதிலளிக்கவில்லை: அங்குள்ள கணினி உங்கள் பட்டியலில் உள்ள மற்றொரு கணினியான %3. %1 இனி இல்லையென்றால், Corvantis Client இல் அதை நீக்கவும்.</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>இந்த கிளையன்ட் அதைப் பற்றி வைத்திருப்பவற்றுக்குப் பெயரிட முடியாத ஒரு ID உடன் %1 இப்போது பதிலளிக்கிறது, எனவே அதன் பதிவு அப்படியே விடப்பட்டது.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>%1 முகவரியில் உள்ள கணினி, உங்கள் பட்டியலில் உள்ள மற்றொரு கணினியான %2 இன் அடையாளத்துடன் பதிலளிக்கிறது, எனவே அது சேர்க்கப்படவில்லை, %2 அப்படியே விடப்பட்டது. ஒவ்வொரு கணினிக்கும் தனக்கென ஒரு அடையாளம் தேவை: %1 முகவரியில் உள்ள கணினியின் ஹோஸ்ட் மென்பொருளைச் சரிபார்த்து, பின்னர் மீண்டும் ஜோடியாக்கவும்.</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>உங்கள் பட்டியலில் உள்ள மற்றொரு கணினியான %2 இன் அடையாளத்துடன் %1 இப்போது பதிலளிக்கிறது, எனவே இரண்டு பதிவுகளும் அப்படியே விடப்பட்டன. ஒவ்வொரு கணினிக்கும் தனக்கென ஒரு அடையாளம் தேவை: %1 இல் உள்ள ஹோஸ்ட் மென்பொருளைச் சரிபார்த்து, பின்னர் மீண்டும் ஜோடியாக்கவும்.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>%1 முகவரியில் உள்ள கணினி %2 இன் அடையாளத்துடன் பதிலளிக்கிறது, ஆனால் அது மற்றொரு கணினி, எனவே அதில் எதுவும் ஜோடியாக்கப்படவில்லை, %2 அப்படியே விடப்பட்டது. ஒவ்வொரு கணினிக்கும் தனக்கென ஒரு அடையாளம் தேவை: %1 முகவரியில் உள்ள கணினியின் ஹோஸ்ட் மென்பொருளைச் சரிபார்த்து, பின்னர் மீண்டும் ஜோடியாக்கவும்.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>தெரியாதது</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>ஆன்லைன்</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ஆஃப்லைன்</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>ஜோடியாக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>ஜோடியாக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>பெயர்: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>நிலை: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>செயலில் உள்ள முகவரி: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>உள்ளூர் முகவரி: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>தொலை முகவரி: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6 முகவரி: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>கைமுறை முகவரி: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC முகவரி: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>ஜோடி நிலை: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>இயங்கும் கேம் ID: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS போர்ட்: %1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>சிஸ்டம் அணைப்பைத் தொடங்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>தவறான கணினித் தேர்வு.</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>இந்தக் கணினி தற்போது ஆஃப்லைனில் உள்ளது.</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>இந்தக் கணினிக்கு ஹோஸ்ட் அணைப்பு ஆதரிக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>இந்தக் கணினிக்கு அணுகக்கூடிய முகவரி எதுவும் இல்லை.</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>ஹோஸ்ட் சான்றிதழ் இல்லை. முதலில் இந்தக் கணினியுடன் ஜோடியாக்கி, பின் மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>ஹோஸ்ட் அணைப்புக்கு இந்தக் கணினிக்கான சேமித்த Sunshine உள்நுழைவு விவரங்கள் தேவை. &quot;உள்நுழைவு விவரங்களை நிர்வகி&quot; மூலம் அவற்றைச் சேமித்து மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>அணைப்பு உறுதிசெய்யப்படவில்லை: %1 பதிலளிக்கவில்லை. அது ஏற்கெனவே அணைந்திருக்கலாம், அல்லது இந்த நெட்வொர்க்கிலிருந்து அணுக முடியாமல் இருக்கலாம்.</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>அடையாளம் மாறியது</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>அடையாள மோதல்</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Username</source>
        <translation>பயனர்பெயர்</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>கடவுச்சொல்</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>சேமி</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>சேமிக்கிறது…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>அழி</translation>
    </message>
</context>
<context>
    <name>CustomValueDialog</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>%1 முதல் %2 வரையிலான ஒரு முழு எண்ணை உள்ளிடவும்.</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>&apos;%1&apos;-ஐ நிச்சயமாக அகற்ற வேண்டுமா?</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>இந்தக் கணினி %1 இல் உள்ளது (%2).</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>இந்தக் கணினி இப்போது கிடைக்கவில்லை. ரத்துசெய்து மீண்டும் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>இந்தக் கிளையன்ட் சாதனத்துக்கும் இந்தக் கணினிக்கும் காட்சி அமைப்பைத் தேர்ந்தெடுக்கவும். தானியங்குப் பொருத்தம், நீங்கள் ஸ்ட்ரீமைத் தொடங்கும் திரையை 60 Hz / 60 FPS-இல் பயன்படுத்தும். இது ஒவ்வொரு ஸ்ட்ரீமுக்கு முன்பும் மீண்டும் சரிபார்க்கப்படும், விளையாடும்போது ஒருபோதும் இல்லை.</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>இது ப்ராக்ஸி வழியாக இயங்கும் VM பயன்பாடு. அதன் காட்சியைத் தானாகப் பொருத்த, VM-இன் சொந்த ஹோஸ்ட் உள்ளீட்டுடன் ஜோடியாக்கி அங்கே காட்சி அமைப்பைப் பயன்படுத்தவும். இயற்பியல் கேமிங் கணினியின் காட்சி மாற்றப்படாது. இந்த இணைப்புக்கு, விருந்தினர் காட்சியையும் கிளையன்ட் தெளிவுத்திறனையும் கைமுறையாக அமைக்கவும்.</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>தற்போதைய மானிட்டரை நேட்டிவ் பிக்சல் பயன்முறையுடன் அடையாளம் காண முடியவில்லை. காட்சி இணைப்பைச் சரிபார்த்து தானியங்கை மீண்டும் முயலவும், அல்லது கைமுறையைத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>கைமுறை அமைப்பு உங்கள் கிளையன்ட் அமைப்புகளின் தெளிவுத்திறனையும் FPS-ஐயும் வைத்திருக்கும். ஹோஸ்ட்டில் அதன் இயக்க முறைமையின் காட்சி அமைப்புகளைத் திறந்து, ஸ்ட்ரீமிங் காட்சியை (Windows-இல் VDD) தேர்ந்தெடுத்து, அதே தெளிவுத்திறனைத் தேர்வுசெய்யவும். 60 Hz, 60 FPS-இல் தொடங்கவும். இந்தத் தேர்வைப் பின்னர் கணினியின் காட்சி அமைப்பு மெனுவில் மாற்றலாம்.</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>உங்கள் கைமுறை ஸ்ட்ரீமிங் அமைப்புகள் பயன்படுத்தப்படுகின்றன.</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>60 Hz-இல் %1 × %2-ஐப் பயன்படுத்தும் முன் தேர்ந்தெடுத்த கணினியைச் சரிபார்க்கிறது…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>உங்கள் திரையின் %1 × %2 தெளிவுத்திறனை 60 Hz-இல் ஹோஸ்ட் ஆதரிக்கவில்லை. கீழே ஆதரிக்கப்படும் தெளிவுத்திறனைத் தேர்ந்தெடுக்கவும் (நெருங்கிய விகிதம் முதலில்), அல்லது காட்சி அமைப்புகளிலும் கிளையன்ட் அமைப்புகளிலும் இரு பக்கங்களையும் கைமுறையாக அமைக்கவும்.</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>கிளையன்ட்டும் ஹோஸ்ட்டும் %1 × %2, 60 Hz / 60 FPS-க்குப் பொருத்தப்பட்டன.</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>ஹோஸ்ட் கோரிக்கை நிலுவையில் இருந்தபோது கிளையன்ட் மானிட்டர் மாறியது. ஹோஸ்ட் பயன்முறை ஏற்கெனவே மாறியிருக்கலாம். அதைச் சரிபார்க்கவும் அல்லது மேலே காட்டப்படும் மானிட்டருக்குத் தானியங்கை மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>கிளையன்ட் மானிட்டர் மாறியது. தானியங்குப் பொருத்தம் மேலே காட்டப்படும் மானிட்டரைப் பயன்படுத்தும்; அதன் ஆதரிக்கப்படும் பயன்முறைகளைச் சரிபார்க்க மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>ஜோடியாக்கப்பட்ட, சான்றிதழ் சரிபார்க்கப்பட்ட ஹோஸ்ட் இணைப்பு தேவை. தானியங்குப் பொருத்தத்தைப் பயன்படுத்தும் முன் இந்தக் கணினியுடன் ஜோடியாக்கவும்.</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>ஹோஸ்ட் காட்சிப் பயன்முறையைப் பயன்படுத்திச் சரிபார்க்கிறது…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>தேர்ந்தெடுத்த ஹோஸ்ட் காட்சியில் ஆதரிக்கப்படும் பயன்முறைகளைச் சரிபார்க்கிறது…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>காட்சி மாற்றம் உறுதிசெய்யப்படவில்லை. அது ஏற்கெனவே பயன்படுத்தப்பட்டிருக்கலாம். மீண்டும் முயலும் முன் ஹோஸ்ட் காட்சி அமைப்புகளைச் சரிபார்க்கவும், அல்லது கைமுறை கிளையன்ட் அமைப்புகளுடன் தொடரவும்.</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>இந்த ஹோஸ்ட் சரிபார்க்கப்பட்ட காட்சிப் பயன்முறைப் பட்டியலை வழங்கவில்லை. காட்சிப் பொருத்த ஆதரவுள்ள ஹோஸ்ட்டுக்குப் புதுப்பிக்கவும், அல்லது கைமுறை அமைப்பைப் பயன்படுத்தவும்: ஹோஸ்ட்டின் காட்சி அமைப்புகளில் ஸ்ட்ரீமிங் காட்சியைத் தேர்ந்தெடுத்து, பின் கிளையன்ட் அமைப்புகளில் அதே தெளிவுத்திறனையும் 60 FPS-ஐயும் அமைக்கவும்.</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>இந்த ஹோஸ்ட் இணக்கமான காட்சிப் பயன்முறைப் பட்டியலை வழங்கவில்லை. காட்சிப் பொருத்த ஆதரவுள்ள வெளியீட்டுக்கு ஹோஸ்ட்டைப் புதுப்பிக்கவும், அல்லது கைமுறை அமைப்பைப் பயன்படுத்தவும்: ஹோஸ்ட்டின் காட்சி அமைப்புகளில் ஸ்ட்ரீமிங் காட்சியைத் தேர்ந்தெடுத்து, பின் கிளையன்ட் அமைப்புகளில் அதே தெளிவுத்திறனையும் 60 FPS-ஐயும் அமைக்கவும்.</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>காட்சிப் பதில் தேர்ந்தெடுத்த ஹோஸ்ட்டுடன் பொருந்தவில்லை. எந்த ஸ்ட்ரீமும் தானாகத் தொடங்காது.</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>ஹோஸ்ட்டால் இந்தக் காட்சியைப் பொருத்த முடியவில்லை. கைமுறை அமைப்பைப் பயன்படுத்தவும் அல்லது அது ஓய்வில் இருக்கும்போது மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>தானியங்குக் காட்சிக் கட்டுப்பாடு கிடைக்கவில்லை. ஹோஸ்ட் காட்சியையும் கிளையன்ட் தெளிவுத்திறனையும் கைமுறையாக உள்ளமைக்கவும்.</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>ஹோஸ்ட் முழுமையற்ற காட்சி அடையாளத் தகவலை அனுப்பியது. கைமுறை அமைப்பைப் பயன்படுத்தவும்.</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>கோரிய தெளிவுத்திறனையும் புதுப்பிப்பு வீதத்தையும் ஹோஸ்ட் உறுதிப்படுத்தவில்லை. அதன் காட்சி அமைப்புகளைக் கைமுறையாகச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>ஹோஸ்ட் தவறான பயன்முறைப் பட்டியலை அனுப்பியது.</translation>
    </message>
    <message>
        <source>%1 × %2 at 60 Hz</source>
        <translation>%1 × %2, 60 Hz-இல்</translation>
    </message>
</context>
<context>
    <name>DisplayMatchDialog</name>
    <message>
        <source>Display Setup</source>
        <translation>காட்சி அமைப்பு</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>மானிட்டர் %1: %2 × %3 நேட்டிவ் பிக்சல்கள். தானியங்கு இயல்புநிலை: 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>மானிட்டர் %1: நேட்டிவ் பிக்சல் பயன்முறை கிடைக்கவில்லை. கைமுறை அமைப்பைப் பயன்படுத்தவும் அல்லது காட்சி இணைப்பைச் சரிபார்த்தபின் மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>இந்தத் திரைக்கும் கணினிக்கும் நினைவில் வை</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>ஹோஸ்ட் காட்சி சிறிது நேரம் கருமையாகலாம். ஹோஸ்ட் ஏற்கெனவே ஏற்ற பயன்முறை மாற்றத்தை இப்போது ரத்துசெய்வது திரும்பப் பெறாது.</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>தானியங்குப் பொருத்தம் (பரிந்துரைக்கப்படுகிறது)</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>கைமுறை அமைப்பு</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>தேர்ந்தெடுத்த ஆதரிக்கப்படும் தெளிவுத்திறனைப் பயன்படுத்து</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>இந்தக் கணினிக்குக் கைமுறை அமைப்புகளைப் பயன்படுத்து</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>தானியங்குப் பொருத்தத்தை மீண்டும் முயல்</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
</context>
<context>
    <name>FileTransferManager</name>
    <message>
        <source>Cannot clear local download state; restore its destination access first.</source>
        <translation>உள்ளூர் பதிவிறக்க நிலையை அழிக்க முடியாது; முதலில் அதன் இலக்கு அணுகலை மீட்டமைக்கவும்.</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>சேமித்த பரிமாற்ற வரலாற்றை அழிக்க முடியாது.</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>பரிமாற்ற வரிசை வரம்பு</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>அழிக்க செயலற்ற வரலாறு எதுவும் இல்லை. இயங்கும், வரிசையிலுள்ள பரிமாற்றங்கள் வைக்கப்படும்.</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>வரலாற்றை அழிக்கும் விருப்பத்தைச் சேமிக்க முடியாது. அழிக்கும் முன் கிளையன்ட் சேமிப்பக அணுகலை மீட்டமைக்கவும்.</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>%1 செயலற்ற உள்ளீடுகள் அழிக்கப்பட்டன. இயங்கும், வரிசையிலுள்ள பரிமாற்றங்கள் தொடரும்; முடிந்த கோப்புகள் வைக்கப்படும்.</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>மதிப்பாய்வு: %1 புதிய கோப்புகள், %2 இரண்டையும்-வை நகல்கள், %3 தவிர்ப்புகள், %4 மாற்றீடுகள், %5 கோப்புறைகள்.</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>ஹோஸ்ட் அடையாளம் அல்லது ஜோடியாக்கம் மாறியது. விரும்பிய ஹோஸ்ட்டை மீண்டும் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>கிளையன்ட் மூடப்பட்டது. வைத்திருக்கப்பட்ட ஹோஸ்ட் அமர்வுகள் தானாகக் காலாவதியாகும்.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>பரிமாற்ற வரிசை வரம்பை எட்டியது. மேலும் சேர்க்கும் முன் முடிந்த உள்ளீடுகளை அழிக்கவும்.</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>தேர்ந்தெடுத்த ஹோஸ்ட் கிடைக்கவில்லை அல்லது இப்போது ஜோடியாக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>கோப்பு அணுகல் வழங்கப்படும்போது தேர்ந்தெடுத்த ஹோஸ்ட் மாறியது. மீண்டும் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>கோப்புத் தேர்வு</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>ஹோஸ்ட் கிடைக்கவில்லை அல்லது ஜோடியாக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>அங்கீகரிக்கப்பட்ட ஹோஸ்ட் கோப்புறையைப் படிக்கிறது…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>ஹோஸ்ட் அடையாளம் மாறியது; பதிவிறக்கும் முன் புதுப்பிக்கவும்.</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>ஏற்கெனவே உள்ள உள்ளூர் இலக்குக் கோப்புறையைத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>%1 உள்ளீடுகள். ஆதரிக்கப்படாத %2 உள்ளீடுகள் விடுபட்டன.</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>உள்ளீடுகளின் ஒரு பக்கம் காட்டப்படுகிறது; தொடர &quot;அடுத்து&quot; என்பதைப் பயன்படுத்தவும்.</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>கோப்புறைத் தேர்வின்போது ஹோஸ்ட் அடையாளம் மாறியது.</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>கோப்புறை முழுமையற்றது அல்லது வரம்புகளை மீறுகிறது; ஆதரிக்கப்படும் கோப்புகளைத் தனித்தனியாகத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>தவறான அல்லது பெயர்க்க முடியாத ஹோஸ்ட் கோப்புறை மேனிஃபெஸ்ட்.</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>முழுப் பதிவிறக்கத் திட்டத்தைச் சேமிக்க முடியாது. சேமிப்பகத்தை மீட்டமைத்து கிளையன்ட்டை மறுதொடக்கம் செய்யவும்.</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>கோப்புறைப் பதிவிறக்கங்கள் வரிசையில் சேர்க்கப்பட்டன.</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>வைத்திருக்கப்பட்ட ஹோஸ்ட் தரவை ரத்துசெய்யக் காத்திருக்கிறது…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>உள்ளூரில் ரத்துசெய்யப்பட்டது. உறுதிசெய்யப்படாத ஹோஸ்ட் அமர்வு தானாகக் காலாவதியாகும்.</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>பதிவேற்றத்துக்கு முன் இடைநிறுத்தப்பட்டது.</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>நிலுவையிலுள்ள ரத்தை மீண்டும் முயல்கிறது…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>தொடரக் காத்திருக்கிறது…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>தொடர முடியாது: ஹோஸ்ட் கிடைக்கவில்லை அல்லது ஜோடியாக்கம் மாறியது.</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>ஹோஸ்ட் அடையாளம் மாறியது; ஹோஸ்ட் கோப்புகளைப் புதுப்பிக்கவும்.</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>மீண்டும் முயல முடியாது: ஹோஸ்ட் கிடைக்கவில்லை அல்லது ஜோடியாக்கம் மாறியது. விரும்பிய ஹோஸ்ட்டை மீண்டும் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>மூல இருப்பிடம் புதுப்பிக்கப்பட்டது. தொடரும்போது அசல் உள்ளடக்கம் சரிபார்க்கப்படும்.</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>கோப்புறை அணுகல் புதுப்பிக்கப்பட்டது. தொடரும்போது முன்பு தொடங்கிய கோப்புகள் சரிபார்க்கப்படும்.</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>இலக்கு அணுகல் புதுப்பிக்கப்பட்டது. தொடர்வதற்கு முன் அசல் இடைநிலைப் பகுதி, கோப்பக உரிமை, உள்ளடக்கம் ஆகியவை சரிபார்க்கப்படும்.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>பரிமாற்ற மீட்பு நிலையைச் சேமிக்க முடியாது. உள்ளூர் சேமிப்பகத்தையும் அனுமதிகளையும் மீட்டமைத்து, கிளையன்ட்டை மறுதொடக்கம் செய்யவும்.</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>பரிமாற்ற வரலாற்றுக் கோப்பகத்தை உருவாக்க முடியாது.</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>பரிமாற்ற வரலாற்றைப் பூட்ட முடியாது; வேறு கிளையன்ட் அதைப் பயன்படுத்தலாம்.</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>பரிமாற்ற வரலாற்றுப் பூட்டைத் திறக்க முடியாது.</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>நிலுவையிலுள்ள வரலாற்றுச் சுத்திகரிப்பைப் படிக்க முடியாது.</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>நிலுவையிலுள்ள வரலாற்றுச் சுத்திகரிப்பு தவறானது; அதன் மீட்புத் தரவைப் பாதுகாக்கவும்.</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>அழிக்கப்பட்ட பரிமாற்றத்தின் அடையாளம் தவறானது.</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>கோப்புறைத் திட்டத்தை மீட்க முடியாது.</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>சேமித்த கோப்புறைத் திட்டம் தவறானது.</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>கோப்புறைத் திட்ட அடையாளம் தவறானது.</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>கோப்புறைத் திட்டத்தை மீட்டமைக்க முடியாது.</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>மீட்கப்பட்ட கோப்புறைத் திட்டத்தை உறுதிசெய்ய முடியாது.</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>சேமித்த பரிமாற்ற வரிசை அதன் வரம்பை மீறுகிறது.</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>ரத்துசெய்தல் இடையூறு செய்யப்பட்டது. தொடரும்போது ரத்துசெய்தல் மீண்டும் முயலப்படும், பதிவேற்றம் அல்ல.</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>முந்தைய பதிவேற்றம் முடிந்ததா எனத் தெரியவில்லை. மீண்டும் முயலும் முன் இலக்கைச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>பரிமாற்றம் மீட்டமைக்கப்பட்டது. ஹோஸ்ட், மூல அணுகலைச் சரிபார்க்கத் தொடரவும்.</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>கோப்புறையில் ஆதரிக்கப்படாத அல்லது ஒதுக்கப்பட்ட கோப்புப் பெயர்கள் உள்ளன.</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>இணைப்புகள் அல்லது சிறப்புக் கோப்புகள் கொண்ட கோப்புறைகள் ஆதரிக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>கோப்புறை 4096 உருப்படிகள், 32 நிலைகள் அல்லது பாதை நீள வரம்பை மீறுகிறது.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>பரிமாற்ற வரிசை வரம்பை எட்டியது.</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>முழுக் கோப்புறைத் திட்டத்தைச் சேமிக்க முடியாது. கோப்புறைத் தரவு எதுவும் அனுப்பப்படவில்லை.</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>கோப்புறைத் திட்டத்தைச் சேமிப்பதை முடிக்க முடியாது.</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>இந்தக் கோப்புறை ஒரே முறையில் பரிமாற மிகப் பெரியது: இதன் %1 உருப்படிகள், ஒரு கோப்புறைக்கு கிளையன்ட் பதிவு செய்யக்கூடிய %2 MiB-ஐ விட அதிக இடம் எடுக்கின்றன. இதன் துணைக் கோப்புறைகளை ஒவ்வொன்றாகப் பரிமாறவும்.</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>ஒரு பரிமாற்றம் சேமிக்க முடியாத அளவுக்குப் பெரியது, மறுதொடக்கத்திற்குப் பிறகு மீட்டமைக்கப்படாது.</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>சேமித்த சில பரிமாற்றங்களைப் படிக்க முடியவில்லை, அவை காட்டப்படவில்லை.</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>சரிபார்க்கப்பட்ட உள்ளூர் நிறைவு மீட்கப்பட்டது.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>பதிவிறக்கம் ரத்துசெய்யப்பட்டது.</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>உள்ளூர் கோப்புறை உருவாக்கப்பட்டது.</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>ஏற்கெனவே உள்ள உள்ளூர் கோப்பு தவிர்க்கப்பட்டது.</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>மாற்ற முடியாத ஹோஸ்ட் பதிவிறக்க ஸ்னாப்ஷாட்டைத் தயார்செய்கிறது…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>பதிவிறக்கப்பட்டு checksum சரிபார்க்கப்பட்டது.</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>பதிவிறக்க ஸ்னாப்ஷாட் காலாவதியானது அல்லது விடுவிக்கப்பட்டது. ஹோஸ்ட் கோப்புகளைப் புதுப்பித்து புதிய பதிவிறக்கத்தைத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>பதிவிறக்க ஸ்னாப்ஷாட் அடையாளம் மாறியது.</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>தவறான பதிவிறக்கத் துண்டு.</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>சரிபார்க்கப்பட்ட ஸ்னாப்ஷாட்டைப் பெறுகிறது…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>பதிவிறக்கம் ஏற்கெனவே முடிந்து சரிபார்க்கப்பட்டது.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>கிளையன்ட் மூடப்பட்டது. வைத்திருக்கப்பட்ட ஹோஸ்ட் அமர்வுகள் தானாகக் காலாவதியாகும்.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>பதிவேற்றுகிறது…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>பழைய ஹோஸ்ட்டுக்குப் பதிவேற்றுகிறது; சேமிப்பகச் சரிபார்ப்பு கிடைக்காது.</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>ஹோஸ்ட் கோப்பைச் சேமித்துச் சரிபார்க்கிறது…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>நெட்வொர்க் முன்னேற்றம் இல்லாமல் பரிமாற்ற நேரம் முடிந்தது.</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>ஹோஸ்ட் சான்றிதழ் மாறியது. ஹோஸ்ட்டைச் சரிபார்த்து மீண்டும் ஜோடியாக்கவும்.</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>ஹோஸ்ட் பதில் மிகப் பெரியது.</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>இடைநிறுத்தப்பட்டது. தொடரும்போது ஹோஸ்ட் பெற்ற ஆஃப்செட் சரிபார்க்கப்படும்.</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>உள்ளூரில் ரத்துசெய்யப்பட்டது; ஹோஸ்ட்டில் ரத்துசெய்தலைச் சரிபார்க்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>உள்ளூரில் நிறுத்தப்பட்டது; ஹோஸ்ட்டில் ரத்துசெய்தலைச் சரிபார்க்க முடியவில்லை. வைத்திருக்கப்பட்ட தரவு காலாவதியாகும்.</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>ரத்துசெய்யப்பட்டது. ஹோஸ்ட் ஏற்கெனவே இந்தக் கோப்பைச் சேமித்திருக்கலாம்; மீண்டும் முயலும் முன் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>ரத்துசெய்யப்பட்டது.</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>பின் செய்யப்பட்ட ஹோஸ்ட் இணைப்பை ஏற்படுத்த முடியவில்லை. இணைப்பையும் ஜோடியாக்கத்தையும் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>பரிமாற்ற மீட்பு நிலையைச் சேமிக்க முடியாது. தொடரும் முன் உள்ளூர் சேமிப்பகத்தை மீட்டமைத்து கிளையன்ட்டை மறுதொடக்கம் செய்யவும்.</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>உள்ளூரில் ரத்துசெய்யப்பட்டது. உறுதிசெய்யப்படாத ஹோஸ்ட் தரவு காலாவதியாகும்.</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>கோப்பு நெறிமுறையின் துல்லியமான பைட்-எண்ணி வரம்பை மீறுகிறது.</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>வைத்திருக்கப்பட்ட ஹோஸ்ட் பரிமாற்றத்தைச் சரிபார்க்கிறது…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>தேர்ந்தெடுத்த கோப்புறையைப் படிக்க முடியாது.</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>தேர்ந்தெடுத்த வழக்கமான கோப்பைப் படிக்க முடியாது.</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>ஹோஸ்ட் பதிவேற்ற அமைப்புகளைச் சரிபார்க்கிறது…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>கோப்புறைப் பதிவேற்றங்களுக்குப் புதுப்பிக்கப்பட்ட ஹோஸ்ட் தேவை.</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>ஹோஸ்ட் இனி இந்தப் பரிமாற்ற அமர்வை ஆதரிக்காது. மீண்டும் தொடங்கும் முன் இலக்கைச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>ஹோஸ்ட் உள்ளமைத்த கோப்புறை (பழைய ஹோஸ்ட்)</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>கோப்பு checksum-ஐத் தயார்செய்கிறது…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>ஹோஸ்ட் கோரிக்கையை நிராகரித்தது (%1): %2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>பதிவேற்றம் தோல்வியடைந்தது (HTTP %1): %2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>ஹோஸ்ட் சரியான பதிவேற்ற அமைப்புகளை அனுப்பவில்லை. ஜோடியாக்கத்தைச் சரிபார்த்து ஹோஸ்ட்டைப் புதுப்பிக்கவும்.</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>ஹோஸ்ட்டில் கோப்புப் பரிமாற்றம் முடக்கப்பட்டுள்ளது. Web UI-இல் இயக்கி மறுதொடக்கம் செய்யவும்.</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>கோப்பு ஹோஸ்ட்டின் பதிவேற்ற அளவு வரம்பை (%1 MiB) மீறுகிறது.</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>பதிவேற்ற மதிப்பாய்வுக்கும் மோதல் கட்டுப்பாடுகளுக்கும் புதுப்பிக்கப்பட்ட ஹோஸ்ட் தேவை.</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>தவறான ஹோஸ்ட் துண்டு அளவு.</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>மூலக் கோப்பைப் படிக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>பதிவேற்றத்தைத் தயார்செய்யும்போது மூலக் கோப்பு பெரிதானது.</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>பதிவேற்றத்தைத் தயார்செய்யும்போது மூலக் கோப்பு மாறியது. அதைச் சேமித்தபின் மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>மூல உள்ளடக்கம் மாறியது. தொடர அசல் கோப்பை மீட்டமைக்கவும், அல்லது இந்தப் பரிமாற்றத்தை ரத்துசெய்து மீண்டும் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>மதிப்பாய்வு: %1. உங்கள் ஒப்புதலுக்காகக் காத்திருக்கிறது.</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>பதிவேற்றத்தை மதிப்பாய்வு செய்ய முடியாது: %1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>பரிமாற்ற அமர்வு காலாவதியானது அல்லது ஹோஸ்ட் மறுதொடக்கம் செய்யப்பட்டது. புதிய பதிவேற்றமாக மீண்டும் முயலும் முன் இலக்கைச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>தவறான பரிமாற்ற அமர்வுப் பதில். ஹோஸ்ட் நிலையைச் சரிபார்க்கத் தொடரவும்.</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>ஹோஸ்ட் கோப்புறை மெட்டாடேட்டா தேர்ந்தெடுத்த உருப்படியுடன் பொருந்தவில்லை.</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>ஹோஸ்ட் பரிமாற்ற மெட்டாடேட்டா மூலத்துடன் பொருந்தவில்லை. மேலும் தரவு அனுப்பப்படவில்லை.</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>ரத்துசெய்யப்பட்டது; முடிக்கப்படாத பதிவேற்றத்தை ஹோஸ்ட் அகற்றியது.</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>ஏற்கெனவே உள்ள கோப்பு தவிர்க்கப்பட்டது; மாற்றீடு எதுவும் செய்யப்படவில்லை.</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>ஹோஸ்ட் சேமித்த கோப்புப் பெயரை அனுப்பவில்லை.</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>கோப்புறை ஹோஸ்ட்டில் உருவாக்கப்பட்டுப் பதிவுசெய்யப்பட்டது.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>பதிவேற்றப்பட்டு checksum சரிபார்க்கப்பட்டது. ஹோஸ்ட் நிறைவு ரசீது உறுதிசெய்யப்பட்டது.</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>ஹோஸ்ட் பரிமாற்றம் %1 நிலையில் உள்ளது. மீண்டும் முயன்றால் புதிய பதிவேற்றம் தொடங்கும்.</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>எதிர்பாராத ஹோஸ்ட் அமர்வு நிலை. நிலையைச் சரிபார்க்கத் தொடரவும்.</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>தவறான ஹோஸ்ட் பரிமாற்ற ஆஃப்செட்.</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>முழுத் துண்டையும் ஹோஸ்ட் ஒப்புக்கொள்ளவில்லை. நிலையைச் சரிபார்க்கத் தொடரவும்.</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>தொடரும் முன் அசல் மூலக் கோப்பை மீட்டமைக்கவும்.</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>தொடரும் முன் அசல் மூலத்தைச் சரிபார்க்கிறது…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>உள்ளூரில் நிறுத்தப்பட்டது; ஹோஸ்ட் ரத்துசெய்தலை உறுதிப்படுத்தவில்லை. அதன் வைத்திருக்கப்பட்ட அமர்வு காலாவதியாகும்.</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>பரிமாற்றம் இடையூறு செய்யப்பட்டது: %1. தொடரும்போது முதலில் ஹோஸ்ட் நிலை சரிபார்க்கப்படும்.</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>மூலம் மாறியது அல்லது இனி படிக்க முடியாது. தொடரும் முன் அசல் கோப்பை மீட்டமைக்கவும்.</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>மூலக் கோப்பைப் படிக்க முடியாது. தொடரும் முன் அணுகலை மீட்டமைக்கவும்.</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>ஹோஸ்ட் பதிவேற்றத்தை நிராகரித்தது.</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>முழுமையான பதிவேற்றத்தை ஹோஸ்ட் உறுதிப்படுத்தவில்லை. மீண்டும் முயலும் முன் அதன் இலக்கைச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>ஹோஸ்ட் checksum பொருந்தவில்லை. மீண்டும் முயலும் முன் இலக்கையும் மூலத்தையும் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>பதிவேற்றப்பட்டு checksum சரிபார்க்கப்பட்டது.</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>பதிவேற்றப்பட்டது. பழைய ஹோஸ்ட் சேமித்த உள்ளடக்கத்தைச் சரிபார்க்காது; சரிபார்ப்புக்கு ஹோஸ்ட்டைப் புதுப்பிக்கவும்.</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation> ஹோஸ்ட் ஏற்கெனவே கோப்பைச் சேமித்திருக்கலாம்; மீண்டும் முயலும் முன் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>ஹோஸ்ட்டின் பதில் செல்லுபடியாகவில்லை</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>இந்த ஹோஸ்ட் கோப்புப் பரிமாற்றத்தை வழங்கவில்லை. இதற்கு Web UI-இல் கோப்புப் பரிமாற்றம் இயக்கப்பட்ட Corvantis Host தேவை.</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>ஹோஸ்ட் எந்தக் காரணமும் தெரிவிக்கவில்லை</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>வலை கேம்கள்</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>உங்கள் கணினி தொடங்கும்போது அல்லது GPU மீட்பை முடிக்கும்போது இங்கே எளிய கேம்களை விளையாடுங்கள்.</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>வலை கேம்கள் கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>உங்கள் அடுத்த கேமைத் தேடுகிறது</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>கேம் நூலகத்தை ஏற்றுகிறது…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>மீண்டும் முயல்</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>வலை கேம்</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>விளையாடு</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>இந்தச் சாதனத்தில் இயங்கும்</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>வலை ரெண்டரர் நின்றுவிட்டது. மீண்டும் முயல கேமை மீண்டும் திறக்கவும்.</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>காத்திருக்கும்போது ஒரு விளையாட்டை விளையாடுங்கள்</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>இந்த விளையாட்டின் முகவரி தவறானது அல்லது இல்லை.</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>வலை இயந்திரம் நிறுவப்படவில்லை. நிறுவும் முறையைத் தேர்ந்தெடுக்கவும்:</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>Corvantis Client இன் இந்தப் பதிப்பில் விளையாட்டு ஆதரவு இல்லை.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>நிறுவுகிறது...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>தொகுப்பு மேலாளர் மூலம் நிறுவு</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>நிறுவுகிறது... (கடவுச்சொல் கேட்கப்படலாம்)</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>பதிவிறக்குகிறது...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>இயக்கச் சூழலைப் பதிவிறக்கு (தானியங்கி)</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>விளையாட்டு ஆதரவு இயக்கச் சூழலைப் பதிவிறக்குகிறது...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>மீண்டும் முயல்</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>%1 விளையாட்டுகள் கிடைக்கின்றன</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ விளையாட்டை மூடு</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>இந்த விளையாட்டை ஏற்ற முடியவில்லை.</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>விளையாட்டை ஏற்றுகிறது…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>இந்த விளையாட்டை ஏற்ற முடியவில்லை</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>விளையாட்டுகளுக்குத் திரும்பு</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>கேம்பேட் மேப்பிங்</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>கேம்பேட் அமைப்புகள்</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>கேம்பேடின் A/B, X/Y பொத்தான்களை இடமாற்று</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>இது கேம்பேடுகளை Nintendo-பாணிப் பொத்தான் அமைப்புக்கு மாற்றும்</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>கேம்பேட் #1-ஐ எப்போதும் இணைந்த நிலையில் வை</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>இந்தக் கணினியுடன் உண்மையில் கேம்பேடுகள் இணைக்கப்படாவிட்டாலும், ஒரு கேம்பேட் ஹோஸ்ட்டுடன் எப்போதும் இணைந்திருக்கும்படி கட்டாயப்படுத்தும்.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>தொடங்கிய பின் கேம்பேடுகள் இணைக்கப்படுவதை ஆதரிக்காத கேமை ஸ்ட்ரீம் செய்யும்போது மட்டும் இந்த விருப்பத்தை இயக்கவும்.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>&apos;Start&apos; பொத்தானைப் பிடித்து கேம்பேட் மூலம் மவுஸ் கட்டுப்பாட்டை இயக்கு</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>Corvantis Client பின்னணியில் இருக்கும்போதும் கேம்பேட் உள்ளீட்டைச் செயலாக்கு</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Corvantis Client கவனத்தில் உள்ள சாளரமாக இல்லாவிட்டாலும் கேம்பேட் உள்ளீடுகளைப் பிடிக்க அனுமதிக்கும்</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>ஜாய்ஸ்டிக்குகள், ஸ்டீயரிங் வீல்களை அனுப்பு (முன்னோட்டம்)</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>நிலையான ஜாய்ஸ்டிக்/வீல் விசை பின்னூட்டம்</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>தனி ஸ்லைடர் பெடல்களை பிரேக், ஆக்சிலரேட்டருக்கு மேப் செய்</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>DirectInput Slider 0/1 பெடல் அச்சுகளுக்கு: Slider 0-ஐ Linux ABS_BRAKE-க்கும் Slider 1-ஐ Linux ABS_GAS-க்கும் மேப் செய்யும். தனி PXN பெடல்கள் ஸ்லைடர்களாகத் தோன்றும்போது இயக்கவும். இந்த அமைப்பை மாற்றிய பின் புதிய ஸ்ட்ரீமைத் தொடங்கவும்.</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>பொருந்தும் Linux ஹோஸ்ட் தேவை. அடுத்த ஸ்ட்ரீமுக்குப் பொருந்தும். அச்சுகளையும் பொத்தான்களையும் கேமில் ஒதுக்கவும். வன்பொருள் இணக்கம் இன்னும் சோதிக்கப்படுகிறது. கீழே உள்ள கண்டறிதல்கள் சமீபத்திய ஸ்ட்ரீம் மாதிரியை வைத்திருக்கும்.</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>ஜாய்ஸ்டிக், வீல் கண்டறிதல்கள்</translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation>சாதனக் கண்டறிதல்களை ஏற்றுமதி செய்</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>Web Games</source>
        <translation>வலை கேம்கள்</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>பின்செல்</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>விரைவான கேம் ஒன்றைத் தேர்ந்தெடுக்கவும் — உங்கள் கணினி பின்னணியில் தொடர்ந்து தொடங்கும்.</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>GPU-தீவிர காட்சிப்படுத்தல்</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>இந்த WebGL/WebGPU காட்சிப்படுத்தல் இந்தக் கணினியின் GPU-வில் இயங்கும். இதற்கு உயர்நிலை GPU தேவைப்படலாம், உங்கள் சாதனத்தில் மோசமாக இயங்கலாம் — அல்லது இயங்காமலே போகலாம்.</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>சிறந்த அனுபவத்துக்கு, உங்கள் கேமிங் கணினியில் Corvantis Client-ஐ நிறுவி அங்கே வலை கேமைத் தொடங்கவும், பின் கேமிங் கணினியை இந்தச் சாதனத்துக்கு ஸ்ட்ரீம் செய்யவும்.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>இந்தச் சாதனத்தில் தொடர்</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>இந்தக் கேமிங் கணினியை வலுக்கட்டாயமாக அணைக்கவா?</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>கணினியை வலுக்கட்டாயமாக அணை</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>இந்த உள்ளீடு வழங்குநர் மின் கட்டுப்பாடு கொண்ட நேரடி Bare Metal கணினி அல்ல. கட்டளை எதுவும் அனுப்பப்படவில்லை.</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>தேர்ந்தெடுத்த கணினி அகற்றப்பட்டது அல்லது அதன் மின் கட்டுப்பாட்டு விவரங்கள் மாறின. கட்டளை எதுவும் அனுப்பப்படவில்லை.</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>கணினி: %1
முகவரி: %2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>வலுக்கட்டாய அணைப்பு, இயங்கும் VM-கள் உட்பட முழு Bare Metal கேமிங் கணினியின் மின்சாரத்தையும் உடனே துண்டிக்கும். சேமிக்கப்படாத வேலை இழக்கப்படும், இது கோப்பு முறைமையையோ இயக்க முறைமையையோ சேதப்படுத்தலாம்.</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>முடிந்தால் வழக்கமான &quot;கணினியை அணை&quot; என்பதைப் பயன்படுத்தவும். இயக்க முறைமை ஏற்றப்படும் முன்பே தொடக்கம் சிக்கிக்கொண்டால் வலுக்கட்டாய அணைப்பு தேவைப்படலாம்.</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>உறுதிசெய்யப்பட்ட வலுக்கட்டாய அணைப்பை அனுப்ப இந்தக் கணினியின் கட்டுப்பாட்டுப் பலகக் கணக்கை உள்ளிடவும். கேமிங் கணினியைத் தொடங்கப் பயன்படும் அதே உள்நுழைவு விவரங்கள் இவை.</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>வலுக்கட்டாய அணைப்பை அனுப்புகிறது… வழங்குநரின் ஒப்புகைக்காகக் காத்திருக்கிறது.</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>தேர்ந்தெடுத்த Bare Metal கணினியை அங்கீகரித்துச் சரிபார்க்கிறது…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>கட்டுப்பாட்டுப் பலகப் பயனர்பெயர்</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>கட்டுப்பாட்டுப் பலகக் கடவுச்சொல்</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>வலுக்கட்டாய அணைப்பு</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>மூடு</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>தொடங்குவதைத் தொடர்</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
</context>
<context>
    <name>HardShutdownManager</name>
    <message>
        <source>Invalid PC or secure power-control address. No command was sent.</source>
        <translation>தவறான கணினி அல்லது பாதுகாப்பான மின் கட்டுப்பாட்டு முகவரி. கட்டளை எதுவும் அனுப்பப்படவில்லை.</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>வலுக்கட்டாய அணைப்பு ரத்துசெய்யப்பட்டது. கட்டளை எதுவும் அனுப்பப்படவில்லை. கணினி இன்னும் தொடங்கிக்கொண்டிருக்கலாம்.</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>மின் கட்டுப்பாட்டுப் பதில் மிகப் பெரியது. கணினியின் மின் நிலையைக் கட்டுப்பாட்டுப் பலகத்தில் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>நெட்வொர்க் அல்லது TLS பிழை</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>வலுக்கட்டாய அணைப்பு ஒப்புக்கொள்ளப்படவில்லை (%1). கணினி இன்னும் அணையலாம். மீண்டும் முயலும் முன் கட்டுப்பாட்டுப் பலகத்தைச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>மின் கட்டுப்பாட்டு உள்நுழைவு தோல்வியடைந்தது (%1). கட்டுப்பாட்டுப் பலக உள்நுழைவு விவரங்களைச் சரிபார்க்கவும். கட்டளை எதுவும் அனுப்பப்படவில்லை.</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>மின் கட்டுப்பாட்டு உள்நுழைவு ஏற்கப்படவில்லை. கட்டளை எதுவும் அனுப்பப்படவில்லை.</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>தேர்ந்தெடுத்த முகவரி, சிஸ்டம் ID-க்குப் பொருந்தும் ஒரே ஒரு Bare Metal கணினியை இந்தக் கணக்கு அடையாளம் காணவில்லை. கட்டளை எதுவும் அனுப்பப்படவில்லை. கணினியின் பொது முகவரியையும் கட்டுப்பாட்டுப் பலகக் கணக்கையும் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>வலுக்கட்டாய அணைப்புக் கோரிக்கை ஏற்கப்பட்டது. கணினி அணைந்துவிட்டது என இது உறுதிசெய்யாது. மீண்டும் தொடங்கும் முன் கட்டுப்பாட்டுப் பலகத்தைச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>வழங்குநர் வலுக்கட்டாய அணைப்பை உறுதிப்படுத்தவில்லை. மீண்டும் முயலும் முன் கணினியின் மின் நிலையைக் கட்டுப்பாட்டுப் பலகத்தில் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>ஒப்புகை எதுவும் வரவில்லை. கணினி இன்னும் அணையலாம். மீண்டும் முயலும் முன் கட்டுப்பாட்டுப் பலகத்தைச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>மின் கட்டுப்பாட்டு அங்கீகார நேரம் முடிந்தது. வலுக்கட்டாய அணைப்புக் கட்டளை அனுப்பப்படவில்லை.</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>வலை கேம்கள்</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation> ஆன்லைனில் உள்ளது — இணைக்கக் கணினியைக் கிளிக் செய்யவும்</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>ஹோஸ்ட் அமைப்புகள்</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>ஸ்ட்ரீமிங்குக்கு கேம் அமைப்புகளை மேம்படுத்து</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>ஸ்ட்ரீம் முடிந்ததும் ஹோஸ்ட் கணினியில் ஆப்பிலிருந்து வெளியேறு</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>ஸ்ட்ரீமை முடிக்கும்போது நீங்கள் ஸ்ட்ரீம் செய்யும் ஆப் அல்லது கேம் மூடப்படும். சேமிக்கப்படாத முன்னேற்றம் இழக்கப்படும்!</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>கணினியை அணை</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>%1-ஐ அணைக்கவா? அந்தக் கணினியில் செயலில் உள்ள ஸ்ட்ரீம் முடிவடையும்.</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>இந்தக் கணினியை அணைக்கவா? செயலில் உள்ள ஸ்ட்ரீம் முடிவடையும்.</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>%1-க்கு அணைப்புக் கோரிக்கையை அனுப்புகிறது…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>அணைப்புக் கோரிக்கையை அனுப்புகிறது…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>அணைக்கிறது</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>அணைப்பு கோரப்பட்டது</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>அணைப்புக் கட்டளை ஏற்கப்பட்டது.</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>அணைப்பு உறுதிசெய்யப்படவில்லை</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>அணைப்பு தோல்வியடைந்தது</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>சிஸ்டம் அணைப்பைத் தொடங்க முடியவில்லை.</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>அணைக்க, சமீபத்தில் செயலில் இருந்த ஹோஸ்ட் எதுவும் இல்லை</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>செயலில் உள்ள அமர்வுக்கு ஹோஸ்ட் அணைப்பு ஆதரிக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>ஹோஸ்ட் அணைப்புக்கு இந்தக் கணினிக்கான சேமித்த Sunshine உள்நுழைவு விவரங்கள் தேவை. அவற்றைச் சேமிக்க ஹோஸ்ட் அமைப்புகளைப் புதுப்பித்து மீண்டும் முயலவும்.</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>Sunshine உள்நுழைவு விவரங்களைச் சேமிக்க முடியவில்லை. மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>அணைப்புக் கட்டளை ஏற்கப்பட்டது. 3 வினாடிகளில் மூடப்படும்...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>சிஸ்டம் அணைப்பைத் தொடங்க முடியவில்லை. ஹோஸ்ட் அனுமதிகளைச் சரிபார்த்து மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>ஹோஸ்ட்டை அணை</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>இயங்கவிடு</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Corvantis-இலிருந்து வெளியேறு</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>நீங்கள் %1 (%2)-உடன் இணைந்துள்ளீர்கள். Corvantis-இலிருந்து வெளியேறும் முன் ஹோஸ்ட்டை அணைக்க வேண்டுமா?</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>நீங்கள் %1-உடன் இணைந்துள்ளீர்கள். Corvantis-இலிருந்து வெளியேறும் முன் ஹோஸ்ட்டை அணைக்க வேண்டுமா?</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>நீங்கள் ஒரு %1 ஹோஸ்ட்டுடன் இணைந்துள்ளீர்கள். Corvantis-இலிருந்து வெளியேறும் முன் ஹோஸ்ட்டை அணைக்க வேண்டுமா?</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Corvantis-இலிருந்து வெளியேறும் முன் ஹோஸ்ட்டை அணைக்க வேண்டுமா?</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>பயனர்பெயர், கடவுச்சொல் இரண்டையும் உள்ளிடவும்.</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>ஹோஸ்ட்டை இயங்கவிட்டால், அது அணைக்கப்படும்வரை உங்கள் அமர்வு நேரமும் கட்டணமும் செயலில் இருக்கும்.</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>அணைப்புக் கோரிக்கையை அனுப்புகிறது...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>உள்நுழைவு விவரங்களைப் புதுப்பி</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>இந்த அணைப்புக்கு Sunshine உள்நுழைவு விவரங்கள் பயன்படுத்தப்பட்டன, ஆனால் அடுத்த முறைக்காக அவற்றைச் சேமிக்க முடியவில்லை.</translation>
    </message>
</context>
<context>
    <name>InputSettingsGroup</name>
    <message>
        <source>Automatic</source>
        <translation>தானியங்கு</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>உள்ளீட்டு அமைப்புகள்</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>Ctrl+Alt+Shift+V-க்கு ஹோஸ்ட்டின் நேட்டிவ் கிளிப்போர்டைப் பயன்படுத்து</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>டெஸ்க்டாப் பயன்பாடுகளுக்குப் பரிந்துரைக்கப்படுகிறது. பழைய ஹோஸ்ட்கள் பழைய உரை உள்ளீட்டைப் பயன்படுத்தும். புதிய ஹோஸ்ட்டில் பழைய உரை உள்ளீட்டை வெளிப்படையாகப் பயன்படுத்த இந்த விருப்பத்தை முடக்கவும்.</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>ஹோஸ்ட் ஒட்டுதல் செயல்</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Ctrl+Shift+V (டெர்மினல்கள்)</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>கேம்களுக்குப் பதிலாகத் தொலைநிலை டெஸ்க்டாப்புக்கு மவுஸை மேம்படுத்து</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>கிளையன்ட்டின் மவுஸ் கர்சரைப் பிடிக்காமல் தடையற்ற மவுஸ் கட்டுப்பாட்டை இது வழங்கும். தொலைநிலை டெஸ்க்டாப் பயன்பாட்டுக்கு ஏற்றது, ஆனால் பெரும்பாலான கேம்களில் வேலை செய்யாது.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>ஸ்ட்ரீமிங்கின்போது Ctrl+Alt+Shift+M மூலம் இதை மாற்றலாம்.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>குறிப்பு: GeForce Experience-இல் உள்ள பிழையால், உங்கள் ஹோஸ்ட் கணினியில் பல மானிட்டர்கள் இருந்தால் இந்த விருப்பம் சரியாக வேலை செய்யாமல் போகலாம்.</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>சிஸ்டம் விசைப்பலகைக் குறுக்குவழிகளைப் பிடி</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>ஸ்ட்ரீமிங்கின்போது பொதுவாகக் கிளையன்ட் OS கையாளும் Alt+Tab போன்ற சிஸ்டம் அளவிலான விசைப்பலகைக் குறுக்குவழிகளைப் பிடிக்க இது உதவும்.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>குறிப்பு: Windows-இல் Ctrl+Alt+Del போன்ற சில விசைப்பலகைக் குறுக்குவழிகளை Corvantis Client உட்பட எந்தப் பயன்பாடும் இடைமறிக்க முடியாது.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>முழுத்திரையில்</translation>
    </message>
    <message>
        <source>always</source>
        <translation>எப்போதும்</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>தொடுதிரையை மெய்நிகர் டிராக்பேடாகப் பயன்படுத்து</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>தேர்வுசெய்யப்பட்டால், தொடுதிரை டிராக்பேட் போலச் செயல்படும். தேர்வுநீக்கப்பட்டால், தொடுதிரை மவுஸ் சுட்டியை நேரடியாகக் கட்டுப்படுத்தும்.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>இடது, வலது மவுஸ் பொத்தான்களை இடமாற்று</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>மவுஸ் உருட்டல் திசையைத் தலைகீழாக்கு</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>முழுத்திரை</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>சாளரம்</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>UI அமைப்புகள்</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>இடைமுகத் தீம்</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>கிளாசிக்</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>நவீனம்</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>தேர்ந்தெடுத்த தீமைப் பயன்படுத்த Corvantis Client-ஐ மறுதொடக்கம் செய்யவும்.</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>கிளாசிக் என்பது அசல் இடைமுகம். நவீனம் கருநீலம்-புதினா டாஷ்போர்டைப் பயன்படுத்தும். தீம் மாற்றங்கள் மறுதொடக்கத்துக்குப் பின் பொருந்தும்.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>மொழி</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>தானியங்கு</translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation>GUI காட்சிப் பயன்முறை</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>பெரிதாக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>இணைப்புத் தர எச்சரிக்கைகளைக் காட்டு</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>கணினியைக் கிளிக் செய்யும்போது உள்நுழைவு விவர ஜோடியாக்க விருப்பத்தைக் காட்டு</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>இயக்கப்பட்டால், ஜோடியாக்கப்படாத கணினியைக் கிளிக் செய்யும்போது PIN அல்லது பயனர்பெயர்/கடவுச்சொல்லைத் தேர்ந்தெடுக்க விருப்ப உரையாடல் திறக்கும்.</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>உள்ளமைவு எச்சரிக்கைகளைக் காட்டு</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Discord Rich Presence ஒருங்கிணைப்பு</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>நீங்கள் ஸ்ட்ரீம் செய்யும் கேமின் பெயரைக் காட்ட உங்கள் Discord நிலையைப் புதுப்பிக்கும்.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>ஸ்ட்ரீமிங்கின்போது திரையை விழிப்பில் வை</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>ஸ்ட்ரீமிங்கின்போது ஸ்கிரீன்சேவர் தொடங்குவதையோ திரை உறக்கநிலைக்குச் செல்வதையோ தடுக்கும்.</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>உள்ளூர் குறியாக்கக் கடவுச்சொல்லை அமை</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>இந்தச் சாதனத்தில் API உள்நுழைவு விவரங்களைப் பாதுகாப்பாகச் சேமிக்க உள்ளூர் குறியாக்கக் கடவுச்சொல்லை உருவாக்கவும். இது உங்கள் கணக்குக் கடவுச்சொல் அல்ல.</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>குறியாக்கக் கடவுச்சொல்லை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>குறியாக்கக் கடவுச்சொல்லை உறுதிப்படுத்தவும்</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>இந்தச் சாதனத்தில் நினைவில் வை</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>சேமி</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
</context>
<context>
    <name>LocalFileBrowserModel</name>
    <message>
        <source>Directory does not exist: %1</source>
        <translation>கோப்பகம் இல்லை: %1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>உள்நுழைந்து இணைக்கிறது…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>உள்நுழைவு விவரங்களை நிர்வகி – %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>உள்நுழைவு விவரங்களை நிர்வகி</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>அமைக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>பூட்டப்பட்டது</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>பயனர்பெயரும் கடவுச்சொல்லும் தேவை.</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>ஹோஸ்ட் அடையாளங்காட்டி இல்லை.</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>உள்நுழைவு விவரங்களைச் சேமிக்கக் குறியாக்கக் கடவுச்சொல் தேவை.</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>உள்நுழைவு விவரங்களைச் சேமிக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>சேமிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>உள்நுழைவு விவரங்களை அழிக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>அழிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API அங்கீகாரம் (ஆன்லைன் கட்டுப்பாட்டுப் பலகம்)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Corvantis ஜோடியாக்க உள்நுழைவு விவரங்கள்</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>அணைப்பு அங்கீகாரம்</translation>
    </message>
</context>
<context>
    <name>MicrophoneSettingsGroup</name>
    <message>
        <source>System default</source>
        <translation>சிஸ்டம் இயல்புநிலை</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (இல்லை)</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>மைக்ரோஃபோன் (Sonobus)</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>மைக்ரோஃபோனை இயக்கு (Sonobus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>புதுப்பி</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>அனைத்து ஹோஸ்ட்களுக்கும் பொருந்தும்.</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>மைக் சோதனையை நிறுத்து</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>மைக்கைச் சோதி</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>மைக்ரோஃபோன் சோதனையைத் தொடங்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>மேம்பட்ட மைக் அமைப்புகள்</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>Sonobus தொடங்கப்பட்டது.</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>Sonobus கிடைக்கவில்லை. அதை நிறுவவும் அல்லது Corvantis Client-க்கு அருகில் வைக்கவும்.</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>கணினி தொடங்குகிறது — %1நி %2வி மீதமுள்ளது</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>VM தயாராகிறது</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>வரைகலை மீட்பு</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>உங்கள் மெய்நிகர் கணினிக்கு வரைகலை அட்டையின் தனி அணுகல் தேவை. </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>வரைகலை அட்டை மேசைத்தளத்துக்குத் திருப்பித் தரப்படுகிறது. </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>கணினி மறுதொடக்கம் செய்யப்படும் — இதற்குச் சுமார் %1 நிமிடங்கள் ஆகும்.</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>%1 ஐ மறுதொடக்கம் செய்யத் தயாராகிறது...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>மறுதொடக்கம் ஏற்கப்பட்டது — உங்கள் செயலி தானாகத் தொடங்கும்</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>மறுதொடக்கத்துக்குத் தயாராகிறது...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>கணினி தொடங்குகிறது — உங்கள் செயலி தானாகத் தொடங்கும்</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>மறுதொடக்கம் முடிந்தது — கணினி இப்போது தொடங்குகிறது</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>வரைகலை பயன்முறை மாறுகிறது — %1 நி %2 வி மீதம்</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>கணினி இப்போது தொடங்குகிறது. மீண்டும் இணைப்பில் வந்ததும் உங்கள் செயலி தானாகத் தொடங்கும்.</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>கணினி அணைக்கப்பட்டு குளிர்கிறது. இந்தச் சாளரத்தைத் திறந்தே வைக்கவும் — உங்கள் விளையாட்டு தானாகத் தொடங்கும்.</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>மறுதொடக்கத்தை ரத்துசெய்யவா?</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>கணினி ஏற்கனவே அணைக்கப்பட்டுள்ளது. இப்போது ரத்துசெய்தால், கணினியை நீங்களே மறுதொடக்கம் செய்ய வேண்டும். உறுதியா?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ஆம்</translation>
    </message>
    <message>
        <source>No</source>
        <translation>இல்லை</translation>
    </message>
    <message>
        <source>Cancel Restart</source>
        <translation>மறுதொடக்கத்தை ரத்துசெய்</translation>
    </message>
</context>
<context>
    <name>ModernActivityBar</name>
    <message>
        <source>No active transfers</source>
        <translation>செயலில் உள்ள பரிமாற்றங்கள் இல்லை</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 நிலுவையில்</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>மதிப்பாய்வுக்காகக் காத்திருக்கிறது</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>%1 இடைநிறுத்தப்பட்டது அல்லது இடையூறு</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>சமீபத்திய செயல்பாடு</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>பரிமாற்றங்கள்</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>முன்னேற்றத்தைக் காட்டு  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>பரிமாற்றங்களைக் காட்டு  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 தோல்வி</translation>
    </message>
</context>
<context>
    <name>ModernAppCard</name>
    <message>
        <source>VIRTUAL MACHINE</source>
        <translation>மெய்நிகர் கணினி</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>டெஸ்க்டாப்</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>பயன்பாடு</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>VM-ஐத் தயார்செய்</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>தொடர்</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>இணை</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>ஆப்பைத் திற</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · மறைக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>வெளியேறு</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>%1-க்கான கூடுதல் செயல்கள்</translation>
    </message>
</context>
<context>
    <name>ModernPcCard</name>
    <message>
        <source>CHECKING</source>
        <translation>சரிபார்க்கிறது</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>ஆஃப்லைன்</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>இணக்கம்</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>ஜோடியாக்கம் தேவை</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ஆன்லைன்</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>இந்தக் கணினியின் கிடைக்கும் நிலையைச் சரிபார்க்கிறது</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>ஆஃப்லைன் · மின், இணைப்பு விருப்பங்கள் உள்ளன</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>இந்த ஹோஸ்ட் பதிப்பை இந்தக் கிளையன்ட் ஆதரிக்கவில்லை</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>இணைக்க இந்தக் கணினியை ஜோடியாக்கவும்</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>ஜோடியாக்கப்பட்டது, கிடைக்கிறது · ஒரு ஆப் இயங்குகிறது</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>ஜோடியாக்கப்பட்டது, கிடைக்கிறது</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>நிலையைச் சரிபார்க்கிறது…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ஆஃப்லைன்</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>இணக்கச் சிக்கல்</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>ஜோடியாக்கம் தேவை</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>ஆன்லைன் · ஜோடியாக்கப்பட்டது</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>கடைசி அமர்வு: %1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>கடைசி அமர்வு: இணைக்கப்பட்டது</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>இந்தச் சாதனத்தில் ஸ்ட்ரீமிங் அமர்வு எதுவும் பதிவாகவில்லை</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>%1-க்கான கூடுதல் செயல்கள்</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>கடைசியாகப் பயன்படுத்திய கணினி</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>உங்கள் கேமிங் கணினி</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>காட்சி அமைப்பு</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>கணினி விருப்பங்கள்</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>கோப்புகள்</translation>
    </message>
    <message>
        <source>IDENTITY CONFLICT</source>
        <translation>அடையாள முரண்பாடு</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>உங்கள் பட்டியலின் மற்றொரு கணினியாகப் பதிலளிக்கிறது</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>தனது சான்றிதழுடன் இனி பதிலளிக்கவில்லை</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>அடையாளம் மாறியது</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>உங்கள் கணினிகள்</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>தானியங்கு</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>உங்கள் கேமிங் கணினியைச் சேர்க்கவும்</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>Halvenor-இல் உள்நுழையவும் அல்லது உங்கள் சொந்த ஹோஸ்ட்டுடன் இணைக்கவும்.</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ கேமிங் கணினியைச் சேர்</translation>
    </message>
</context>
<context>
    <name>ModernPcTile</name>
    <message>
        <source>Checking…</source>
        <translation>சரிபார்க்கிறது…</translation>
    </message>
    <message>
        <source>Check compatibility</source>
        <translation>இணக்கத்தைச் சரிபார்</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>கணினியைத் திற  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>கணினியை ஜோடியாக்கு</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>கணினியைத் தொடங்கு</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>கணினி விருப்பங்கள்</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>கோப்பை அனுப்பு…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>ஹோஸ்ட் கோப்புகளை உலாவு…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>கேமிங் கணினிகள்</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>அமைப்புகள்</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>உதவி மற்றும் ஆதரவு</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>வாடிக்கையாளர் போர்டல்</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>பதிப்பு %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>வலை கேம்கள்</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>பரிமாற்றங்கள்</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 நிலுவையில்</translation>
    </message>
</context>
<context>
    <name>ModernStreamSetup</name>
    <message>
        <source>Automatic</source>
        <translation>தானியங்கு</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>அமைக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>தெளிவுத்திறன்</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>ஃபிரேம் வீதம்</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>கோடெக்</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>பிட்ரேட்</translation>
    </message>
    <message>
        <source>SAVED PREFERENCES</source>
        <translation>சேமித்த விருப்பங்கள்</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>ஸ்ட்ரீம் அமைப்பு</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>உங்கள் அடுத்த ஸ்ட்ரீமுக்கான சேமித்த அமைப்புகள்</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>ஸ்ட்ரீம் விருப்பங்கள்</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>விருப்பங்களை மாற்று  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>தேவையான போர்ட்கள் ஏதும் தடுக்கப்பட்டுள்ளதா என அறிய Corvantis Client உங்கள் நெட்வொர்க் இணைப்பைச் சோதிக்கிறது.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>இதற்குச் சில வினாடிகள் ஆகலாம்…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>இந்தக் கணினியிலிருந்து Corvantis Client-இன் இணைப்புச் சோதனை சர்வர்கள் எதையும் அணுக முடியாததால் நெட்வொர்க் சோதனையைச் செய்ய முடியவில்லை. உங்கள் இணைய இணைப்பைச் சரிபார்க்கவும் அல்லது பின்னர் மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>இந்த நெட்வொர்க் Corvantis Client-ஐத் தடுப்பதாகத் தெரியவில்லை. இன்னும் இணைப்பதில் சிக்கல் இருந்தால், உங்கள் கணினியின் ஃபயர்வால் அமைப்புகளைச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>இணையம் வழி ஸ்ட்ரீம் செய்ய விரும்பினால், உங்கள் கேமிங் கணினியில் Internet Hosting Tool-ஐ நிறுவி, அதனுடன் வரும் Internet Streaming Tester-ஐ இயக்கி கேமிங் கணினியின் இணைய இணைப்பைச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>உங்கள் கணினியின் தற்போதைய நெட்வொர்க் இணைப்பு Corvantis Client-ஐத் தடுப்பதாகத் தெரிகிறது. இந்த நெட்வொர்க்கில் இணைந்திருக்கும்போது இணையம் வழி ஸ்ட்ரீமிங் வேலை செய்யாமல் போகலாம்.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>பின்வரும் நெட்வொர்க் போர்ட்கள் தடுக்கப்பட்டன:</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>ஹோஸ்ட்டுக்குப் பின் செய்யப்பட்ட சான்றிதழ் இல்லை. அணைக்கும் முன் அதனுடன் ஜோடியாக்கவும்.</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>அணைப்பைக் கோரும்போது Sunshine-இடமிருந்து எதிர்பாராத பதில்.</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>Sunshine-ஐ அணுக முடியவில்லை; ஹோஸ்ட் ஏற்கெனவே ஆஃப்லைனில் உள்ளதாகக் கருதப்படுகிறது. 3 வினாடிகளில் மூடப்படும்...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>அணைப்புக் கோரிக்கையின் நேரம் முடிந்தது. ஹோஸ்ட் ஏற்கெனவே ஆஃப்லைனில் இருக்கலாம். 3 வினாடிகளில் மூடப்படும்...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>Sunshine அங்கீகாரம் தோல்வியடைந்தது. ஹோஸ்ட் உள்நுழைவு விவரங்களையும் அனுமதிகளையும் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>அணைப்புக் கட்டளை ஏற்கப்பட்டது.</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>சிஸ்டம் அணைப்பைத் தொடங்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>ஹோஸ்ட்டின் அடையாளம் மாறியுள்ளது: ஜோடியாக்கப்பட்ட சான்றிதழை அது இனி காட்டவில்லை. PIN மூலம் மீண்டும் ஜோடியாக்கவும், அல்லது நீக்கவும்.</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>இந்த ஹோஸ்ட்டுக்குச் சான்றிதழ் எதுவும் பின் செய்யப்படவில்லை. முதலில் அதனுடன் ஜோடியாக்கவும்.</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>ஜோடியாக்கம் ரத்துசெய்யப்பட்டது</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>ஆடியோ பிடிப்புச் சாதனம் இல்லை. GeForce Experience-ஐ மீண்டும் நிறுவினால் இந்தப் பிழை சரியாக வேண்டும்.</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>ஹோஸ்ட்டின் பதில் %1 MiB-ஐ விடப் பெரியது.</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>ஹோஸ்ட் திசைதிருப்பலுடன் (HTTP %1) பதிலளித்தது, அது பின்பற்றப்படாது.</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>%1-உடன் ஜோடியாக்கு</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>மூடு</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>உள்நுழைந்து இணை</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>பயனர்பெயர்</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>கடவுச்சொல்</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>PIN மூலம் ஜோடியாக்கு (கிளாசிக்)</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>PIN மூலம் ஜோடியாக்கத்தைத் தொடங்கு</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>கணினி நிலை: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>ஆன்லைன்</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ஆஃப்லைன்</translation>
    </message>
    <message>
        <source>Start Gaming PC</source>
        <translation>கேமிங் கணினியைத் தொடங்கு</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>கணினியை அணை</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>அனைத்து ஆப்களையும் காட்டு</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>கோப்பை அனுப்பு…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>ஹோஸ்ட் கோப்புகளை உலாவு…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>காட்சி அமைப்பு…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>நெட்வொர்க்கைச் சோதி</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>கணினியின் பெயரை மாற்று</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>கணினியை நீக்கு</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>விவரங்களைக் காட்டு</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>உள்நுழைவு விவரங்களை நிர்வகி</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>பயனர்பெயர்/கடவுச்சொல் மூலம் ஜோடியாக்கு</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>கணினியை வலுக்கட்டாயமாக அணை…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>சேமித்த உள்நுழைவு விவரங்களை அழி</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>அடையாளம் மாறியது</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>PIN மூலம் மீண்டும் ஜோடியாக்கு</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>அடையாள மோதல்</translation>
    </message>
</context>
<context>
    <name>PcFileDropArea</name>
    <message>
        <source>Drop files or folders to upload</source>
        <translation>பதிவேற்ற கோப்புகளை அல்லது கோப்புறைகளை இங்கே விடவும்</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>கேமிங் கணினிகள்</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>தேர்ந்தெடுத்த ஹோஸ்ட் இப்போது கிடைக்கவில்லை.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>%1-இல் உள்ள GeForce Experience பதிப்பை Corvantis Client-இன் இந்தப் பதிப்பு ஆதரிக்கவில்லை. %1-இலிருந்து ஸ்ட்ரீம் செய்ய Corvantis Client-ஐப் புதுப்பிக்க வேண்டும்.</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>ஹோஸ்ட் நிலையைச் சரிபார்க்கிறது</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ஆஃப்லைன்</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>ஆன்லைனில் உள்ளது, ஸ்ட்ரீம் செய்யத் தயார்</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>ஆன்லைன், ஜோடியாக்கம் தேவை</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>கேமிங் கணினி</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>குறிப்பிட்ட கணினியுடன் இணைக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>இந்தக் கணினியின் இணைய இணைப்பு Corvantis Client-ஐத் தடுக்கிறது. இந்த நெட்வொர்க்கில் இணைந்திருக்கும்போது இணையம் வழி ஸ்ட்ரீமிங் வேலை செய்யாமல் போகலாம்.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>சாத்தியமான தீர்வுகளுக்கு உதவி பொத்தானைக் கிளிக் செய்யவும்.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>உங்கள் உள்ளூர் நெட்வொர்க்கில் இணக்கமான ஹோஸ்ட்களைத் தேடுகிறது...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>உங்கள் கேமிங் கணினியுடன் இணைக்க, மேலே உள்ள &apos;+&apos; குறியைக் கிளிக் செய்யவும்.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>உங்கள் ஹோஸ்ட் கணினியில் %1 என உள்ளிடவும். ஜோடியாக்கம் முடிந்ததும் இந்த உரையாடல் மூடப்படும்.</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>உங்கள் ஹோஸ்ட் கணினியில் Corvantis இயங்கினால், PIN-ஐ உள்ளிட Corvantis வலை UI-க்குச் செல்லவும்.</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>உருவகப்படுத்தப்பட்ட பிழை</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>%1-இன் பயன்பாடுகளைத் திறக்க முடியவில்லை. மீண்டும் முயலவும்; தொடர்ந்து தோல்வியடைந்தால், Corvantis Client-ஐ மறுதொடக்கம் செய்யவும்.</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>%1 இல் எந்த கேமிங் கணினியும் பதிலளிக்கவில்லை.</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>%1 இனி இந்தக் கணினியுடன் ஜோடியாக்கப்படவில்லை. அதன் பயன்பாடுகளைத் திறக்க மீண்டும் ஜோடியாக்கவும்.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>%1 உடனான இணைப்பு துண்டிக்கப்பட்டது. அது இயக்கத்தில் உள்ளதா, நெட்வொர்க்குடன் இணைக்கப்பட்டுள்ளதா எனச் சரிபார்த்து, பின்னர் மீண்டும் திறக்கவும்.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>%1 உடன் இணைக்கிறது…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>உங்கள் பட்டியலின் மற்றொரு கணினியாகப் பதிலளிக்கிறது</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>%1 என்பது %2 இன் முகவரி, ஆனால் ஜோடியாக்கப்பட்ட சான்றிதழை அந்தக் கணினி இனி காட்டவில்லை. %2 மீண்டும் நிறுவப்பட்டிருந்தால், அதன் அட்டையில் PIN மூலம் மீண்டும் ஜோடியாக்கவும். இப்போது வேறொரு கணினிக்கு இந்த முகவரி இருந்தால், %2 இன் அட்டையை நீக்கி முகவரியை மீண்டும் சேர்க்கவும்.</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>தனது சான்றிதழுடன் இனி பதிலளிக்கவில்லை</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>ஜோடியாக்கம் தோல்வியடைந்தது: தவறான பயனர்பெயர் அல்லது கடவுச்சொல். உள்நுழைவு விவரங்களைச் சரிபார்த்து மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>ஜோடியாக்கம் தோல்வியடைந்தது (HTTP %1). மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience பிழையை அனுப்பியது: %1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>ஜோடியாக்கம் தோல்வியடைந்தது. ஹோஸ்ட் தயாரானதும் மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>இந்த Sunshine ஹோஸ்ட் பயனர்பெயர்/கடவுச்சொல் அங்கீகாரத்தை ஆதரிக்கவில்லை. ஹோஸ்ட்டின் Sunshine உள்ளமைவில் &apos;AuthMethod = SQLITE&apos;-ஐ இயக்கவும், அல்லது கைமுறை ஜோடியாக்கத்தைப் பயன்படுத்தவும்.</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>ஜோடியாக்கம் தோல்வியடைந்தது: ஹோஸ்ட்டை அணுக முடியவில்லை. நெட்வொர்க் இணைப்பைச் சரிபார்த்து மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>ஜோடியாக்கம் தோல்வியடைந்தது: Sunshine இன்னும் தொடங்குகிறது. சில வினாடிகள் காத்திருந்து மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation> (பிழை %1)</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>கணினியிலிருந்து வந்த PIN பொருந்தவில்லை. மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>ஹோஸ்ட் கணினியில் முந்தைய அமர்வு இன்னும் இயங்கும்போது ஜோடியாக்க முடியாது. இயங்கும் கேம்களிலிருந்து வெளியேறவும் அல்லது ஹோஸ்ட் கணினியை மறுதொடக்கம் செய்யவும், பின் மீண்டும் ஜோடியாக்க முயலவும்.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>ஜோடியாக்கம் தோல்வியடைந்தது. மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>வேறொரு ஜோடியாக்க முயற்சி ஏற்கெனவே நடைபெறுகிறது.</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>இயங்கும் ஆப் மாறியுள்ளது. மீண்டும் முயல்வதற்கு முன் ஆப் பட்டியலைப் பார்க்கவும்.</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>இயங்கும் கேம் இந்தக் கணினியால் தொடங்கப்படவில்லை. ஹோஸ்ட் கணினியில் கேமிலிருந்து கைமுறையாக வெளியேற வேண்டும், அல்லது கேமை முதலில் தொடங்கிய சாதனத்தைப் பயன்படுத்த வேண்டும்.</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>இயங்கும் ஆப்பிலிருந்து வெளியேற முடியவில்லை. மீண்டும் முயலவும்.</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>கோப்புத் தேர்வி கிடைக்கவில்லை.</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>கோப்புத் தேர்வி தோல்வியடைந்தது: பெற்றோர் சாளரம் கிடைக்கவில்லை.</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>கோப்புத் தேர்வி தோல்வியடைந்தது: போர்டல் பதிலைக் கேட்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>கோப்புத் தேர்வி தோல்வியடைந்தது: %1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>கோப்புத் தேர்வி தோல்வியடைந்தது: தவறான போர்டல் பதில்.</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>டெஸ்க்டாப் கோப்புத் தேர்வியால் கோரிக்கையை முடிக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>டெஸ்க்டாப் கோப்புத் தேர்வி மிக அதிகமான கோப்புகளை அனுப்பியது.</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>கோப்புத் தேர்வி தோல்வியடைந்தது: கோப்பு எதுவும் தேர்ந்தெடுக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>டெஸ்க்டாப் கோப்புத் தேர்வி உள்ளூர் அல்லாத கோப்பை அனுப்பியது. உள்ளூர் கோப்பையோ ஏற்றப்பட்ட கோப்புறையையோ தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>டெஸ்க்டாப் கோப்புத் தேர்வி தவறான உள்ளூர் பாதையை அனுப்பியது.</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>இழுத்துவிட்ட கோப்புகளின் போர்டல் டோக்கன் தவறானது.</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>இழுத்துவிட்ட கோப்புகளை அணுக முடியவில்லை: %1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>இழுத்துவிட்ட கோப்புப் பட்டியல் தவறானது.</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>போர்டல் உள்ளூர் அல்லாத கோப்புப் பாதையை அனுப்பியது.</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>கணினியைத் தொடங்கும் முன் வலுக்கட்டாய அணைப்புக் கோரிக்கை முடியும்வரை காத்திருக்கவும்.</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>தொடங்குகிறது… 5நி 30வி மீதமுள்ளது</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>தொடங்குகிறது… %1நி %2வி மீதமுள்ளது</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>பவர்-ஆன் கோரிக்கை ஏற்கப்பட்டது</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>தானியங்கு ஜோடியாக்கக் கணக்கு</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>API பயனர்பெயர்</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>API கடவுச்சொல்</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>Corvantis உள்நுழைவு விவரங்கள்</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Corvantis பயனர்பெயர்</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Corvantis கடவுச்சொல்</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>Corvantis உள்நுழைவை மீண்டும் முயல்</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>உள்நுழைவு விவரங்களைச் சேமிக்க முடியவில்லை. இந்த உள்நுழைவு தொடரலாம், ஆனால் கிளையன்ட்டை மறுதொடக்கம் செய்த பிறகு அவற்றை மீண்டும் உள்ளிட வேண்டும்.</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>தொலைநிலை பவர்-ஆன் (API)</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>தொலைநிலை பவர்-ஆனை இயக்கு</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>தானியங்கு ஜோடியாக்கத்துக்குப் பின் ஆப்களைத் தானாகத் திற</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>சேமித்த கேமிங் கணினியைத் தொடங்கும்போது &quot;இணைக்கத் தயார்&quot; அறிவிப்பு காட்டப்படும், எனவே வலை கேம்கள் இடையூறு செய்யப்படாது.</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>தொலைநிலை பவர்-ஆன் கண்டறிதல்களைப் பதிவுசெய் (முக்கியத் தகவல் மறைக்கப்பட்டு)</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>ஒவ்வொரு ஹோஸ்ட்டுக்குமான அமைப்புகள் (VM ID, பயன்முறை, Bare Metal) உங்கள் சேவை அல்லது மேம்பட்ட கருவிகளால் தானாக உள்ளமைக்கப்படும்.</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>தினசரி பயன்பாட்டு மேலடுக்கை இயல்பாகக் காட்டு</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>ஒவ்வொரு ஸ்ட்ரீம் தொடங்கும்போதும் உங்கள் Corvantis தினசரி ஒதுக்கீட்டில் மீதமுள்ள நேரத்தைத் தானாகக் காட்டு.</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>எப்போது வேண்டுமானாலும் Ctrl+Alt+Shift+Y மூலம் இதை மாற்றலாம்.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>சுருக்கப்பட்ட கேமரா பிடிப்பு நின்றது. மீண்டும் முயன்றால் குறிவிலக்கப்பட்ட பிடிப்புப் பாதை பயன்படும்.</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>தவறான ஹோஸ்ட் கேமரா ஒப்புகை.</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>கேமரா பதிவேற்றம் தோல்வியடைந்தது. Linux ஹோஸ்ட்டின் கேமரா அமைப்பையும் இணைப்பையும் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>ஹோஸ்ட் கேமராவை வேறொரு அமர்வு பயன்படுத்துகிறது.</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>ஹோஸ்ட் கேமரா கிடைக்கவில்லை. v4l2loopback, அனுமதிகளைச் சரிபார்த்து, பழைய கேமரா வடிவத்தை வைத்திருக்கும் ஆப்களை மூடவும்.</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>கேமரா பதிவேற்றத் திறன் மீறப்பட்டது.</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>கேமரா பதிவேற்றம் தோல்வியடைந்தது.</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>வன்பொருள் கேமரா ஃபிரேம் தயாரிப்பு தோல்வியடைந்தது.</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>வன்பொருள் கேமரா பதிவேற்றம் தோல்வியடைந்தது.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>வன்பொருள் கேமரா குறியாக்கம் தோல்வியடைந்தது.</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>தவறான வன்பொருள் கேமரா வெளியீடு.</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>தவறான வன்பொருள் கேமரா உள்ளமைவு.</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>தவறான வன்பொருள் கேமரா அளவுருத் தொகுப்புகள்.</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>வன்பொருள் குறியாக்கி ஆதரிக்கப்படும் Annex-B கேமரா ஸ்ட்ரீமை வழங்கவில்லை.</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>வன்பொருள் கேமரா வெளியீடு அதன் வரம்புள்ள வரிசையை மீறியது.</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>கிளிப்போர்டு பரிமாற்றம் முடியவில்லை. ஒட்டுதல் அனுப்பப்படவில்லை; ஹோஸ்ட் தயாரானதும் மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>இந்தக் கிளிப்போர்டு பரிமாற்றத்தை ஹோஸ்ட் நிராகரித்தது. ஒட்டுதல் அனுப்பப்படவில்லை.</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>ஹோஸ்ட் டெஸ்க்டாப் கிளிப்போர்டு கிடைக்கவில்லை. டெஸ்க்டாப் அமர்வைச் சரிபார்த்து மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>இந்த ஹோஸ்ட் அமர்வில் நேட்டிவ் கிளிப்போர்டு அணுகல் கிடைக்கவில்லை. உள்ளீட்டு அமைப்புகளில் பழைய உரை உள்ளீட்டைத் தேர்ந்தெடுக்கலாம்.</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>கிளிப்போர்டு பரிமாற்றம் ரத்துசெய்யப்பட்டது.</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>கிளிப்போர்டு பரிமாற்றத்துக்கு ஜோடியாக்கப்பட்ட, பாதுகாப்பான ஹோஸ்ட் இணைப்பு தேவை.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>கிளிப்போர்டு உரை தவறானது அல்லது 1 MiB-ஐ மீறுகிறது.</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>ஹோஸ்ட்டின் கிளிப்போர்டு ஒப்புகை தவறானது. ஒட்டுதல் அனுப்பப்படவில்லை.</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>கிளிப்போர்டு பரிமாற்றம் தோல்வியடைந்தது. ஒட்டுதல் அனுப்பப்படவில்லை.</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>உள்ளூர் கிளிப்போர்டில் உரை இல்லை. கோப்புகளைப் பரிமாற &quot;கோப்பை அனுப்பு&quot; என்பதைப் பயன்படுத்தவும்.</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>தினசரி ஒதுக்கீடுகளை ஏற்ற, சேமித்த Corvantis API உள்நுழைவு விவரங்கள் தேவை.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>ஒதுக்கீடுகளைப் புதுப்பிக்க முடியவில்லை: Corvantis கணக்கு VM அடையாளங்காட்டியை அனுப்பவில்லை.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>ஒதுக்கீடுகளைப் புதுப்பிக்க முடியவில்லை: %1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>கிளிப்போர்டு பரிமாற்றத்தைத் தொடங்க முடியவில்லை. ஒட்டுதல் அனுப்பப்படவில்லை; மீண்டும் முயலவும்.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;ஆம்</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;இல்லை</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>சரி</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>உதவி</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation>%1-இலிருந்து வெளியேறுகிறது...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>ஹோஸ்ட் கோப்புகள்</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>மேலே</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>புதுப்பி</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>அடுத்து</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>இங்கே சேமி:</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>ஏற்கெனவே உள்ள உள்ளூர் இலக்குக் கோப்புறை</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>தேர்ந்தெடு…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>பதிவிறக்க இலக்கைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>உள்ளூர் மோதல்கள்:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>இரண்டையும் வை</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>உள்ளவற்றைத் தவிர்</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>உள்ளவற்றை மாற்று</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>ஹோஸ்ட் உள்ளமைத்த பதிவிறக்கப் பகுதி மட்டுமே காட்டப்படும். Alt+L உள்ளூர் இலக்கைத் திருத்தும்; Alt+D தேர்ந்தெடுத்த உள்ளீட்டைப் பதிவிறக்கும்.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>திற</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>பதிவிறக்கு</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>மிக அதிகமான தோல்வியுற்ற உள்நுழைவு முயற்சிகள். மீண்டும் முயலும் முன் 24 மணிநேரம் காத்திருக்கவும்.</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>தவறான உள்நுழைவு விவரங்கள்</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>கோரிக்கை வீதம் வரம்பிடப்பட்டது. பின்னர் மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>கோரிக்கை நேரம் முடிந்தது</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>அங்கீகாரம் தோல்வியடைந்தது</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>அங்கீகாரம் தோல்வியடைந்தது (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>தொலைநிலை பவர்-ஆன்</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>இந்தக் கேமிங் கணினியை இயக்க உங்கள் கணக்கை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>பயனர்பெயர் அல்லது அடையாளங்காட்டி</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>கடவுச்சொல் அல்லது ரகசிய டோக்கன்</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>அடுத்த முறைக்கு உள்நுழைவு விவரங்களைச் சேமி</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>இயக்கு</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
</context>
<context>
    <name>RenameHostDialog</name>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>இந்தக் கணினிக்கான புதிய பெயரை உள்ளிடவும்:</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>குறைந்தது ஒரு கோப்பையாவது தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>சரி</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message>
        <source>Choose local files or folders to upload to %1:</source>
        <translation>%1-க்குப் பதிவேற்ற உள்ளூர் கோப்புகளை அல்லது கோப்புறைகளைத் தேர்ந்தெடுக்கவும்:</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>தேர்ந்தெடுத்த கோப்புகளை அழி</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/path/to/file (வரிக்கு ஒன்று)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>உலாவு…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>பதிவேற்றக் கோப்புகளைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>கோப்புறை…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>பதிவேற்றக் கோப்புறையைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>கோப்புகளை அல்லது கோப்புறைகளைத் தேர்ந்தெடுக்கவும், அல்லது ஜோடியாக்கப்பட்ட கணினியின் மேல் இழுத்துவிடவும். கோப்புறைகள் அவற்றின் அமைப்பைத் தக்கவைக்கும். Ctrl+Enter பதிவேற்றும்.</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>கோப்புகளைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>மூடு</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>மேலே</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>இந்தக் கோப்புறையைச் சேர்</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>அழி</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>தேர்ந்தெடுத்தவற்றைச் சேர்</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>தேர்ந்தெடுத்தது: 1 கோப்பு</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>தேர்ந்தெடுத்தவை: %1 கோப்புகள்</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU ஆதரவு இல்லாமல் AV1-ஐக் கட்டாயப்படுத்த நீங்கள் தேர்ந்தெடுத்ததால் மென்பொருள் குறிவிலக்கம் பயன்படுத்தப்படுகிறது. இதனால் ஸ்ட்ரீமிங் செயல்திறன் குறையலாம்.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>உங்கள் ஹோஸ்ட் மென்பொருள் அல்லது GPU AV1 குறியாக்கத்தை ஆதரிக்கவில்லை.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU ஆதரவு இல்லாமல் HEVC-ஐக் கட்டாயப்படுத்த நீங்கள் தேர்ந்தெடுத்ததால் மென்பொருள் குறிவிலக்கம் பயன்படுத்தப்படுகிறது. இதனால் ஸ்ட்ரீமிங் செயல்திறன் குறையலாம்.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>உங்கள் ஹோஸ்ட் கணினி HEVC குறியாக்கத்தை ஆதரிக்கவில்லை.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU ஆதரவு இல்லாமல் H.264-ஐக் கட்டாயப்படுத்த நீங்கள் தேர்ந்தெடுத்ததால் மென்பொருள் குறிவிலக்கம் பயன்படுத்தப்படுகிறது. இதனால் ஸ்ட்ரீமிங் செயல்திறன் குறையலாம்.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>உங்கள் ஹோஸ்ட் கணினியும் கிளையன்ட் கணினியும் ஒரே வீடியோ கோடெக்குகளை ஆதரிக்கவில்லை. இதனால் ஸ்ட்ரீமிங் செயல்திறன் குறையலாம்.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>உங்கள் கிளையன்ட் GPU H.264 குறிவிலக்கத்தை ஆதரிக்கவில்லை. இதனால் ஸ்ட்ரீமிங் செயல்திறன் குறையலாம்.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>H.264 கோடெக்குடன் HDR ஆதரிக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>HDR ஸ்ட்ரீமிங்குக்கான 10-பிட் HEVC அல்லது AV1 குறிவிலக்கத்தை இந்தக் கணினியின் GPU ஆதரிக்கவில்லை.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>உங்கள் ஹோஸ்ட் கணினி HDR ஸ்ட்ரீமிங்கை ஆதரிக்கவில்லை.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU ஆதரவு இல்லாமல் HDR-ஐக் கட்டாயப்படுத்த நீங்கள் தேர்ந்தெடுத்ததால் மென்பொருள் குறிவிலக்கம் பயன்படுத்தப்படுகிறது. இதனால் ஸ்ட்ரீமிங் செயல்திறன் குறையலாம்.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>HDR ஸ்ட்ரீமிங்குக்கான AV1 Main10 குறிவிலக்கத்தை இந்தக் கணினியின் GPU ஆதரிக்கவில்லை.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>HDR ஸ்ட்ரீமிங்குக்கான HEVC Main10 குறிவிலக்கத்தை இந்தக் கணினியின் GPU ஆதரிக்கவில்லை.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>உங்கள் ஹோஸ்ட் கணினியும் கிளையன்ட் கணினியும் ஒரே HDR வீடியோ கோடெக்குகளை ஆதரிக்கவில்லை.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>உங்கள் ஹோஸ்ட் கணினி YUV 4:4:4 ஸ்ட்ரீமிங்கை ஆதரிக்கவில்லை.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>தேர்ந்தெடுத்த வீடியோ கோடெக்குக்கு YUV 4:4:4 ஸ்ட்ரீமிங்கை உங்கள் ஹோஸ்ட் கணினி ஆதரிக்கவில்லை.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU ஆதரவு இல்லாமல் YUV 4:4:4-ஐக் கட்டாயப்படுத்த நீங்கள் தேர்ந்தெடுத்ததால் மென்பொருள் குறிவிலக்கம் பயன்படுத்தப்படுகிறது. இதனால் ஸ்ட்ரீமிங் செயல்திறன் குறையலாம்.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>தேர்ந்தெடுத்த வீடியோ கோடெக்குக்கு YUV 4:4:4 குறிவிலக்கத்தை இந்தக் கணினியின் GPU ஆதரிக்கவில்லை.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>நீங்கள் தேர்ந்தெடுத்த சரவுண்ட் ஒலி அமைப்பைத் தற்போதைய ஆடியோ சாதனம் ஆதரிக்கவில்லை.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>ஆடியோ சாதனத்தைத் திறக்க முடியவில்லை. இந்த அமர்வில் ஆடியோ கிடைக்காது.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>%1-இல் உள்ள GeForce Experience பதிப்பை Corvantis Client-இன் இந்தப் பதிப்பு ஆதரிக்கவில்லை. %1-இலிருந்து ஸ்ட்ரீம் செய்ய Corvantis Client-ஐப் புதுப்பிக்க வேண்டும்.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>தொலைநிலை டெஸ்க்டாப் மவுஸ் பயன்முறையை இயக்கும் உங்கள் தேர்வு கேம்களில் சிக்கல்களை ஏற்படுத்தலாம்.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>மென்பொருள் குறிவிலக்கத்தைக் கட்டாயப்படுத்தும் உங்கள் அமைப்பு ஸ்ட்ரீமிங் செயல்திறனைக் குறைக்கலாம்.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>4K ஸ்ட்ரீமிங்குக்கு GeForce Experience 3.0 அல்லது அதற்குப் பிந்தைய பதிப்பு தேவை.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>இணைக்கப்பட்ட ஒரு கேம்பேடுக்கு மேப்பிங் இல்லை, அதைப் பயன்படுத்த முடியாது. இதைத் தீர்க்க உதவிப் பக்கத்தைப் பார்க்கவும்.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>உங்கள் ஹோஸ்ட் கணினியின் GPU 4K-க்கு மேற்பட்ட வீடியோ தெளிவுத்திறன்களை ஸ்ட்ரீம் செய்வதை ஆதரிக்கவில்லை.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>4K-க்கு மேற்பட்ட வீடியோ தெளிவுத்திறன்களை H.264 கோடெக் ஆதரிக்கவில்லை.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>உங்கள் கோடெக் தேர்வும் வன்பொருள் குறிவிலக்கக் கட்டாய அமைப்பும் இணக்கமற்றவை. நீங்கள் தேர்ந்தெடுத்த கோடெக்கைக் குறிவிலக்கும் ஆதரவு இந்தக் கணினியின் GPU-வில் இல்லை.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>இந்தக் கணினியின் GPU-வில் வன்பொருள் குறிவிலக்க ஆதரவு இல்லாததால், வன்பொருள் குறிவிலக்கத்தைக் கட்டாயப்படுத்தும் உங்கள் தேர்வை நிறைவேற்ற முடியாது.</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>தேர்ந்தெடுத்த உள்ளூர் மானிட்டர் மாறியது அல்லது கிடைக்கவில்லை. நீங்கள் பயன்படுத்த விரும்பும் மானிட்டரில் மீண்டும் தொடங்கவும்.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>ஹோஸ்ட்டிடமிருந்து வீடியோ எதுவும் பெறப்படவில்லை.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>இந்த போர்ட்(கள்)-க்கான உங்கள் ஃபயர்வால், போர்ட் ஃபார்வர்டிங் விதிகளைச் சரிபார்க்கவும்: %1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>உங்கள் நெட்வொர்க் இணைப்பு சரியாகச் செயல்படவில்லை. வீடியோ பிட்ரேட் அமைப்பைக் குறைக்கவும் அல்லது வேகமான இணைப்பை முயலவும்.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>ஸ்ட்ரீமைத் தொடங்கும்போது உங்கள் ஹோஸ்ட் கணினியில் ஏதோ தவறு நடந்தது.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>உங்கள் ஹோஸ்ட் கணினியில் DRM-பாதுகாக்கப்பட்ட உள்ளடக்கம் எதுவும் திறந்திருக்கவில்லை என உறுதிசெய்யவும். ஹோஸ்ட் கணினியை மறுதொடக்கம் செய்தும் பார்க்கலாம்.</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>ஹோஸ்ட் கணினி கடுமையான வீடியோ குறியாக்கப் பிழையைப் புகாரளித்தது.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>HDR பயன்முறையை முடக்கவும், ஸ்ட்ரீமிங் தெளிவுத்திறனை மாற்றவும், அல்லது ஹோஸ்ட் கணினியின் காட்சித் தெளிவுத்திறனை மாற்றவும் முயலவும்.</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>இணைப்பு முடிவடைந்தது</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>பிழைக் குறியீடு: %1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>கணினியுடனான இணைப்பு மெதுவாக உள்ளது
பிட்ரேட்டைக் குறைக்கவும்</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>கணினியுடனான இணைப்பு மோசமாக உள்ளது</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>தொடக்கத்தின்போது உள்ளூர் மானிட்டர் மாறியது. நீங்கள் தேர்ந்தெடுத்த மானிட்டரில் ஸ்ட்ரீமை மீண்டும் தொடங்கவும்.</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>VM பூட் ஆவது முடியக் காத்திருக்கிறது (முயற்சி %1)</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>VM இயங்குகிறது, ஆனால் அதனுள் உள்ள ஸ்ட்ரீமிங் சேவை (Corvantis Host) பதிலளிக்கவில்லை. VM கன்சோலைத் திறந்து, விருந்தினரில் Corvantis Host நிறுவப்பட்டு இயங்குகிறதா என உறுதிசெய்து, மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>ஹோஸ்ட் பிழையை அனுப்பியது: %1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>வீடியோ குறிவிலக்கியைத் தொடங்க முடியவில்லை. உங்கள் ஸ்ட்ரீமிங் அமைப்புகளைச் சரிபார்த்து மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>Vulkan தோல்வியடைந்தது, இணக்கமான HDR ரெண்டரரும் இல்லை. ஆதரிக்கப்படும் வீடியோ வடிவத்துடன் மீண்டும் இணைக்கவும்.</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>குறிவிலக்கிச் சாளரம் வேறொரு மானிட்டரில் திறந்தது. நீங்கள் தேர்ந்தெடுத்த மானிட்டரில் காட்சி அமைப்பை மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>கேம்பேட் மவுஸ் பயன்முறை செயலில் உள்ளது
முடக்க Start-ஐ நீண்ட நேரம் அழுத்தவும்</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>தேர்ந்தெடுத்த மானிட்டர் அல்லது அதன் நேட்டிவ் பயன்முறை மாறியது. பயன்படுத்த விரும்பும் மானிட்டரில் காட்சி அமைப்பை மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>ஸ்ட்ரீமிங் சாளரம் திறக்கும் முன் உள்ளூர் மானிட்டர் மாறியது. நீங்கள் தேர்ந்தெடுத்த மானிட்டரில் மீண்டும் தொடங்கவும்.</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>ஸ்ட்ரீமிங் சாளரம் உருவாக்கப்படும்போது தேர்ந்தெடுத்த மானிட்டர் மாறியது. நீங்கள் தேர்ந்தெடுத்த மானிட்டரில் மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>தேர்ந்தெடுத்த மானிட்டரில் முழுத்திரையில் திறக்க முடியவில்லை: %1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>சாளர மேலாளர் ஸ்ட்ரீமை வேறொரு மானிட்டரில் வைத்தது. தேர்ந்தெடுத்த மானிட்டரில் மீண்டும் முயலவும்; Wayland-இல் முழுத்திரையையோ கம்போசிட்டர் சாளர-இடவமைப்பு விதியையோ பயன்படுத்தவும்.</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>மைக் ஒலியடக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>நேட்டிவ் கிளிப்போர்டு பேச்சுவார்த்தை தோல்வியடைந்தது. மீண்டும் முயலும் முன் மீண்டும் இணைக்கவும்.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>கிளிப்போர்டு உரை தவறானது அல்லது 1 MiB-ஐ மீறுகிறது. பெரிய உள்ளடக்கத்திற்கு &quot;கோப்பை அனுப்பு&quot; என்பதைப் பயன்படுத்தவும்.</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>கிளிப்போர்டு ஹோஸ்டுக்கு அனுப்பப்படுகிறது…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>ஒரு கிளிப்போர்டு பரிமாற்றம் ஏற்கனவே நடைபெறுகிறது.</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>கேமரா இயக்கத்தில் - Ctrl+Alt+Shift+B: அணை</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>ஹோஸ்ட் கிளிப்போர்டு தயாராக உள்ளது. உள்ளீடு அல்லது கவனம் மாறியதால் தானியங்கி ஒட்டுதல் ரத்துசெய்யப்பட்டது; பயன்பாட்டின் ஒட்டு செயலைப் பயன்படுத்தவும்.</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>ஹோஸ்ட் கிளிப்போர்டு தயார்.</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>ஹோஸ்ட் கிளிப்போர்டு தயாராக உள்ளது, ஆனால் ஒட்டுதல் விசைகளை அனுப்ப முடியவில்லை. பயன்பாட்டின் ஒட்டு செயலைப் பயன்படுத்தவும்.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>அமைப்புகள்</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Corvantis Client cannot open its window: no X11 or Wayland session and no DRM display device was found. Start it in a desktop session, or use one of the command-line actions that need no window (see --help).</source>
        <translation>Corvantis Client-ஆல் அதன் சாளரத்தைத் திறக்க முடியவில்லை: X11 அல்லது Wayland அமர்வும் DRM காட்சிச் சாதனமும் கிடைக்கவில்லை. டெஸ்க்டாப் அமர்வில் தொடங்கவும், அல்லது சாளரம் தேவையில்லாத கட்டளை-வரிச் செயல்களில் ஒன்றைப் பயன்படுத்தவும் (--help பார்க்கவும்).</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>%1-ஐத் தொடர்கிறது...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>%1-ஐத் தொடங்குகிறது...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>%1-ஐத் தொடங்க முடியவில்லை: பிழை %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>இந்த போர்ட்(கள்)-க்கான உங்கள் ஃபயர்வால், போர்ட் ஃபார்வர்டிங் விதிகளைச் சரிபார்க்கவும்: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>இந்தக் கணினியின் இணைய இணைப்பு Corvantis Client-ஐத் தடுக்கிறது. இந்த நெட்வொர்க்கில் இணைந்திருக்கும்போது இணையம் வழி ஸ்ட்ரீமிங் வேலை செய்யாமல் போகலாம்.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>உதவிக்குறிப்பு:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>உங்கள் அமர்வைத் துண்டிக்க %1 அழுத்தவும்</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>அமைப்பின்போது கிளையன்ட் திரை மாறியது. புதிய திரைக்குப் பொருந்த ஸ்ட்ரீமை மீண்டும் தொடங்கவும்.</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>சாதனக் கண்டறிதல்களைச் சேகரிக்க, ஜாய்ஸ்டிக்/வீல் அனுப்புதலை இயக்கி ஸ்ட்ரீமைத் தொடங்கவும்.</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>ஆவணங்கள் கோப்புறை கிடைக்கவில்லை.</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>கண்டறிதல் அறிக்கையை உருவாக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>கண்டறிதல் அறிக்கையை முடிக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>கண்டறிதல்கள் சேமிக்கப்பட்டன: %1</translation>
    </message>
</context>
<context>
    <name>SunshineCredentialsDialog</name>
    <message>
        <source>Sunshine Credentials – %1</source>
        <translation>Sunshine உள்நுழைவு விவரங்கள் – %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>Sunshine உள்நுழைவு விவரங்கள்</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>இந்த ஹோஸ்ட்டுக்கான Sunshine வலை UI உள்நுழைவு விவரங்களை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>பயனர்பெயர்</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>கடவுச்சொல்</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>அடுத்த முறைக்கு உள்நுழைவு விவரங்களைச் சேமி</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>சேமித்து மீண்டும் முயல்</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
</context>
<context>
    <name>SystemProperties</name>
    <message>
        <source>Display %1</source>
        <translation>காட்சி %1</translation>
    </message>
</context>
<context>
    <name>TransfersDialog</name>
    <message>
        <source>File transfers</source>
        <translation>கோப்புப் பரிமாற்றங்கள்</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>வரிசையில்</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>கோப்புறையைத் திட்டமிடுகிறது</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>தயார்செய்கிறது</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>அனுப்புகிறது</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>பெறுகிறது</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>சேமிக்கிறது / சரிபார்க்கிறது</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>ரத்துசெய்கிறது</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>ரத்துசெய்யப்பட்டது</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>இடைநிறுத்தப்பட்டது</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>இடையூறு — தொடரலாம்</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>தோல்வியடைந்தது</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>நிறைவு உறுதிசெய்யப்படவில்லை</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>முடிந்தது</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>மதிப்பாய்வுக்காகக் காத்திருக்கிறது</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>தவிர்க்கப்பட்டது</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>சுமார் %1 வி மீதமுள்ளது</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>%1 பரிமாற்றங்கள் நிலுவையில் உள்ளன. இந்தப் பலகத்தை மூடினாலும் அவை தொடர்ந்து இயங்கும்.</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>%1 பரிமாற்றங்களைத் தொடரலாம். ஒவ்வொரு பரிமாற்றத்தின் செய்தியையும் சரிபார்த்து, தேவைப்பட்டால் கோப்பு அல்லது கோப்புறை அணுகலை மீட்டமைக்கவும்; ஹோஸ்ட் வைத்திருப்பு வரம்புகள் பொருந்தும்.</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>நீங்கள் அழிக்கும்வரை பரிமாற்றங்களும் முடிவுகளும் கிளையன்ட் மறுதொடக்கங்களுக்குப் பிறகும் சேமிக்கப்படும்.</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>பதிவேற்ற மோதல்கள்:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>இரண்டையும் வை</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>உள்ளவற்றைத் தவிர்</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>உள்ளவற்றை மாற்று</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>அலைவரிசை…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>மதிப்பாய்வு செய்த பரிமாற்றங்களை அங்கீகரி</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>அனைத்தையும் தொடர்</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>அனைத்தையும் இடைநிறுத்து</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>நிலுவையில் உள்ளவற்றை ரத்துசெய்</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>தோல்வியடைந்தவற்றை மீண்டும் முயல்</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>முடிந்தவற்றை அழி</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>வரலாற்றை அழி…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>இலக்கு: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>தொடர்</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>இடைநிறுத்து</translation>
    </message>
    <message>
        <source>Locate destination…</source>
        <translation>இலக்கைக் கண்டறி…</translation>
    </message>
    <message>
        <source>Locate source…</source>
        <translation>மூலத்தைக் கண்டறி…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>பதிவேற்றத்தை மீண்டும் முயல் (இன்னொரு நகல் உருவாகலாம்)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>மீண்டும் முயல்</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>இன்னும் பரிமாற்றங்கள் இல்லை</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>கோப்புகளை அனுப்ப அல்லது ஹோஸ்ட் கோப்புகளை உலாவ, ஜோடியாக்கப்பட்ட கணினியில் &quot;கோப்புகள்&quot; என்பதைத் திறக்கவும். உங்கள் பரிமாற்ற வரலாறு இங்கே தோன்றும்.</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>கோப்புகளைச் சேர்க்க, ஜோடியாக்கப்பட்ட கணினியில் &quot;கோப்பை அனுப்பு…&quot; என்பதைப் பயன்படுத்தவும்.</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>பரிமாற்ற வரலாற்றை அழிக்கவா?</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>தோல்வியடைந்த, ரத்துசெய்யப்பட்ட, இடைநிறுத்தப்பட்ட, இடையூறு செய்யப்பட்ட பரிமாற்றங்கள் உட்பட அனைத்துச் செயலற்ற உள்ளீடுகளும் அகற்றப்படும். அகற்றப்பட்ட இடைநிறுத்த வேலை தொடராது. இயங்கும், வரிசையிலுள்ள பரிமாற்றங்கள் தொடரும், முடிந்த கோப்புகள் வைக்கப்படும். பாதுகாப்பாகச் சுத்தம் செய்ய முடியாத மீட்புத் தரவு பாதுகாக்கப்படும்; வைத்திருக்கப்பட்ட ஹோஸ்ட் தரவு வழக்கம்போல் காலாவதியாகும்.</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>பரிமாற்ற அலைவரிசை</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>KiB/s-இல் பேலோட் வரம்பு (0 = வரம்பில்லை). மாற்றங்கள் செயலில் உள்ள பரிமாற்றங்களுக்குப் பொருந்தும்.</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>ஸ்ட்ரீமிங்கின்போது குறை</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>அசல் இலக்கைக் கண்டறி</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>அசல் மூலத்தைக் கண்டறி</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>அசல் இலக்குக் கோப்புறையின் போர்டல் அனுமதி காலாவதியானால் அதை மீண்டும் தேர்ந்தெடுக்கவும். அதிலுள்ள மறைக்கப்பட்ட மீட்புக் கோப்புகளை வைத்திருக்கவும். தொடரும்போது கோப்பக உரிமையும் சேமித்த உள்ளடக்கமும் சரிபார்க்கப்படும்; வேறொரு கோப்புறை முடிக்கப்படாத பதிவிறக்கத்தை ஏற்க முடியாது.</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>அசல் கோப்பின் போர்டல் அனுமதி காலாவதியானால் அதை மீண்டும் தேர்ந்தெடுக்கவும், அல்லது அதன் புதிய உள்ளூர் பாதையை உள்ளிடவும். தொடரும்போது அனுப்பும் முன் அதன் உள்ளடக்கம் சரிபார்க்கப்படும்.</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>அசல் இலக்குக் கோப்புறை</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>உள்ளூர் மூலப் பாதை</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>உலாவு…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>பதிவிறக்க இலக்கைக் கண்டறி</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>மூலக் கோப்புறையைக் கண்டறி</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>மூலக் கோப்பைக் கண்டறி</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>இடைநிறுத்தப்பட்ட இந்த முழுக் கோப்புறைக்கும் மூல வேரைப் புதுப்பி</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>Corvantis Client-க்குப் புதுப்பிப்பு உள்ளது: பதிப்பு %1</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>உங்கள் உலாவியில் திறக்கவும்</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>Corvantis Client இந்தக் கணினியில் இணைய உலாவியைத் திறக்க முடியவில்லை. இந்த முகவரியை நீங்களே ஒரு உலாவியில் திறக்கவும்:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>முகவரியை நகலெடு</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>நெரிசலற்ற நேரம்</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>நெரிசல் நேரம்</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>பயன்பாட்டு டைமர் கிடைக்கவில்லை.</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>பயன்பாட்டுத் திட்டம் கிடைக்கவில்லை. இன்றைய அட்டவணையைப் பதிவிறக்க தொலைநிலை பவர்-ஆன் மூலம் அங்கீகரிக்கவும்.</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>பயன்பாட்டுக் கண்காணிப்பு இடைநிறுத்தப்பட்டது.</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>அமர்வு முடிகிறது. நீட்டிக்கக் கிரெடிட்களைப் பயன்படுத்தவும்</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>ஒதுக்கீட்டு நேரச் சாளரத்துக்கு வெளியே (EST)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>அடுத்து: %1, %2-இல் (%3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>செயலில்</translation>
    </message>
    <message>
        <source>Remaining: %1 (%2 s)</source>
        <translation>மீதம்: %1 (%2 வி)</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>மீதமுள்ள நேரம் கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>மொத்த வரம்பு: %1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>மொத்த வரம்பு: --</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>தினசரி ஒதுக்கீட்டுத் தரவைப் பெறுகிறது...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>%1 வினாடிகளில் ஒதுக்கீட்டை மீண்டும் பெற முயலும்...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>மீதமுள்ள கிரெடிட்: %1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>கிரெடிட் எச்சரிக்கை: %1 கிரெடிட்டுக்கும் குறைவாக உள்ளது.</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>தற்போதைய நேரம் (EST): %1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>மணிநேர ஒதுக்கீடுகளை ஏற்ற முடியவில்லை. புதுப்பிக்கவும்.</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>Corvantis உள்நுழைவு விவரங்களைப் புதுப்பிக்கிறது…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>உள்நுழைந்த பிறகும் Corvantis சேவை தினசரி ஒதுக்கீட்டுக் கோரிக்கையை மீண்டும் நிராகரித்தது.</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>திட்டப் பதிலில் JSON பொருள் இல்லை</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>திட்டப் பதிலில் நேரச் சாளர வரையறைகள் இல்லை</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>திட்ட முனைப்புள்ளி பயன்படுத்தக்கூடிய நேரச் சாளரங்களை அனுப்பவில்லை</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>நெரிசலற்ற நேரம் (இயல்புநிலை)</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>நெரிசல் நேரம் (இயல்புநிலை)</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>இயல்புநிலைப் பயன்பாட்டுத் திட்டம்</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>திட்டப் பதிலில் அதிகமான நேரச் சாளரங்கள் உள்ளன</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>மெய்நிகர் கணினி நிறுத்தப்பட்டது</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>மெய்நிகர் கணினியை அணைக்கிறது</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>VM இணைக்கத் தயார்</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>மெய்நிகர் கணினியைத் தயார்செய்கிறது</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>%1 நிறுத்தப்பட்டது. AMD GPU passthrough செய்யப்பட்டிருந்தால், VM-ஐ நிறுத்துவது அதை ஹோஸ்ட் ஆப்களுக்குத் திரும்பத் தராது. ஹோஸ்ட்டை அணைத்து, மின் நிறுத்தத்தை உறுதிசெய்து, ஆறு நிமிடங்கள் காத்திருந்து, ஹோஸ்ட் GPU ஆப்களைப் பயன்படுத்தும் முன் Gaming/Bare Metal பயன்முறையைத் தொடங்கவும்.</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>%1-இன் உடனடி மின் நிறுத்தத்தைக் கோரி உறுதிப்படுத்தலுக்காகக் காத்திருக்கிறது.</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>%1-ஐ முறையாக அணைக்கக் கோரி அதன் OS அணையக் காத்திருக்கிறது.</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>GPU passthrough செயலில் உள்ளது, விருந்தினரின் Corvantis Host சேவையை அணுக முடிகிறது. இணைக்க விரும்பும்போது டெஸ்க்டாப் அல்லது ஒரு ஆப்பைத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>GPU ஒதுக்கீட்டைச் சரிபார்த்து VM-இனுள் Corvantis Host-க்காகக் காத்திருக்கிறது. GPU தயாரிப்பின்போது ஹோஸ்ட் சிறிது நேரம் துண்டிக்கப்படலாம். இதற்கு நான்கு நிமிடங்கள் வரை ஆகலாம்.</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>VM-ஐத் தயார்செய்வது ஸ்ட்ரீமைத் தொடங்காது. அது தயாரானதும் டெஸ்க்டாப் அல்லது ஒரு ஆப்பைத் தேர்ந்தெடுப்பீர்கள்.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>முடிந்தது</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>காத்திருப்பதை நிறுத்து</translation>
    </message>
</context>
<context>
    <name>VmTransitionManager</name>
    <message>
        <source>The selected VM did not confirm shutdown within 240 seconds. Check its status before trying again.</source>
        <translation>தேர்ந்தெடுத்த VM 240 வினாடிகளுக்குள் அணைப்பை உறுதிப்படுத்தவில்லை. மீண்டும் முயலும் முன் அதன் நிலையைச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>VM 240 வினாடிகளுக்குள் தயாராகவில்லை. GPU ஒதுக்கீட்டையும் VM-இனுள் உள்ள Corvantis Host சேவையையும் சரிபார்க்கவும். VM இன்னும் தொடங்கிக்கொண்டிருக்கலாம்.</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>ஜோடியாக்கப்பட்டதிலிருந்து வேறுபட்ட சான்றிதழை ஹோஸ்ட் காட்டியது.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>ஹோஸ்ட் முகவரி தெரியவில்லை. ஹோஸ்ட்டைப் புதுப்பித்து மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>ஹோஸ்ட்டுக்குப் பின் செய்யப்பட்ட சான்றிதழ் இல்லை. அதன் பயன்முறையை மாற்றும் முன் அதனுடன் ஜோடியாக்கவும்.</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>ஹோஸ்ட் அணைப்பு தோல்வியடைந்தது: %1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>அங்கீகாரம் தோல்வியடைந்தது. சேமித்த ஹோஸ்ட் உள்நுழைவு விவரங்களைச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>VM அடையாளம் கிடைக்கவில்லை. நிறுத்தும் முன் VM பட்டியலைப் புதுப்பிக்கவும்.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>ஹோஸ்ட்டுக்குப் பின் செய்யப்பட்ட சான்றிதழ் இல்லை. VM-ஐ நிறுத்தும் முன் அதனுடன் ஜோடியாக்கவும்.</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>அணைக்கும் முன் தேர்ந்தெடுத்த VM-ஐச் சரிபார்க்கிறது...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>தேர்ந்தெடுத்த VM மறைந்தது, மாற்றப்பட்டது, அல்லது சரிபார்க்க முடியவில்லை. மேலும் நிறுத்தக் கோரிக்கை அனுப்பப்படாது. VM பட்டியலைப் புதுப்பிக்கவும்.</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>அடையாளம் சரிபார்க்கப்பட்ட VM நிறுத்தத்தை ஆதரிக்க Corvantis Host-ஐப் புதுப்பிக்கவும்.</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>தேர்ந்தெடுத்த VM-இன் OS அணையக் காத்திருக்கிறது...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>தேர்ந்தெடுத்த VM-இன் மின் நிலையைச் சரிபார்க்க முடியவில்லை. நிறுத்தும் முன் அதன் நிலையைப் புதுப்பிக்கவும்.</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>அணைப்புப் பதில் இடையூறு செய்யப்பட்டது — தேர்ந்தெடுத்த VM-ஐச் சரிபார்க்கிறது...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>VM-ஐ நிறுத்த முடியவில்லை: %1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>VM-ஐ நிறுத்தும்போது ஹோஸ்ட்டிடமிருந்து எதிர்பாராத பதில்</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>தேர்ந்தெடுத்த VM-இன் அடையாளத்தை ஹோஸ்ட் உறுதிப்படுத்தவில்லை. மீண்டும் முயலும் முன் அதன் நிலையைப் புதுப்பிக்கவும்.</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>VM நிறுத்தப்பட்டது. AMD GPU passthrough செய்யப்பட்டிருந்தால், ஹோஸ்ட் GPU ஆப்களுக்குத் திரும்ப ஹோஸ்ட் அணைப்பு, உறுதிசெய்யப்பட்ட மின் நிறுத்தம், ஆறு நிமிடக் குளிர்விப்பு, பின் Gaming/Bare Metal தொடக்கம் தேவை.</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>ஹோஸ்ட் அடையாளம் கிடைக்கவில்லை. VM-ஐத் தயார்செய்யும் முன் ஹோஸ்ட்டைப் புதுப்பிக்கவும்.</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>VM அடையாளமும் GPU தயார்நிலையும் சரிபார்க்கப்படவில்லை. VM பட்டியலைப் புதுப்பிக்கவும்; தயார்நிலைத் தகவல் இன்னும் கிடைக்காவிட்டால் Corvantis Host-ஐப் புதுப்பிக்கவும்.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>ஹோஸ்ட்டுக்குப் பின் செய்யப்பட்ட சான்றிதழ் இல்லை. VM-ஐத் தயார்செய்யும் முன் அதனுடன் ஜோடியாக்கவும்.</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>VM GPU தயார்நிலையைச் சரிபார்க்கிறது...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>ஹோஸ்ட் தவறான VM தயார்நிலைப் பதிலை அனுப்பியது.</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>ஹோஸ்ட் அடையாளம் மாறியது அல்லது தயார்நிலை அறிக்கையிடல் ஆதரிக்கப்படவில்லை. ஹோஸ்ட்டைப் புதுப்பித்து Corvantis Host-ஐயும் புதுப்பிக்கவும்.</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>இந்த VM-க்கு GPU தயார்நிலையைச் சரிபார்க்க முடியாது. VM பட்டியலைப் புதுப்பித்து, ஒவ்வொரு VM-க்குமான தயார்நிலையை Corvantis Host ஆதரிக்கிறதா எனச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>இந்த VM-இன் GPU தயார்நிலையை ஹோஸ்ட் புதுப்பிக்கக் காத்திருக்கிறது...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>தேர்ந்தெடுத்த VM மாற்றப்பட்டது. புதுப்பிக்கப்பட்ட ஆப் பட்டியலிலிருந்து மீண்டும் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>இந்த ஹோஸ்ட்டில் இயற்பியல் GPU எதுவும் இல்லை. உள்ள மின் கட்டுப்பாடுகள் மூலம் Gaming/Bare Metal பயன்முறையைத் தொடங்கி, பின் VM-ஐ மீண்டும் தயார்செய்யவும்.</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>இணைக்கத் தயார் — GPU passthrough செயலில் உள்ளது</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>GPU இந்த VM-க்கு ஒதுக்கப்படவில்லை. இந்த VM-ஐத் தயார்செய்யும் முன் எந்த VM அதை வைத்திருக்கிறது எனச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>GPU தயாரிப்பின்போது VM பிழையைப் புகாரளித்தது.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>GPU passthrough-ஐத் தயார்செய்கிறது...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>GPU ஒதுக்கப்பட்டது — விருந்தினர் இணைப்பு ப்ராக்ஸிக்காகக் காத்திருக்கிறது...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>GPU ஒதுக்கப்பட்டது — VM-இனுள் Corvantis Host-க்காகக் காத்திருக்கிறது...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>GPU உரிமை, ROM, ஃபர்ம்வேர், VM உதவி இணக்கம் ஆகியவற்றைச் சரிபார்க்கிறது...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>GPU முன்சோதனையின்போது அங்கீகாரம் தோல்வியடைந்தது. சேமித்த ஹோஸ்ட் உள்நுழைவு விவரங்களைச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>GPU-தொடக்க முன்சோதனையை முடிக்க முடியவில்லை. ஹோஸ்ட் இணைப்பைச் சரிபார்த்து, பொருந்தும் Corvantis Host VM-ஆதரவுக் கூறுகளை நிறுவவும்.</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>ஹோஸ்ட் தவறான GPU முன்சோதனைப் பதிலை அனுப்பியது.</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>GPU தயாரிப்பை ஹோஸ்ட் தடுத்தது.</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>GPU முன்சோதனையின்போது VM/ஹோஸ்ட் அடையாளம் மாறியது. VM பட்டியலைப் புதுப்பிக்கவும்.</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>GPU முன்சோதனை வெற்றி. GPU-வை இணைக்க, இயங்கும் இந்த VM-ஐ மறுதொடக்கம் செய்ய வேண்டும்.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>GPU passthrough-ஐத் தயார்செய்து VM-ஐத் தொடங்குகிறது...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>தயாரிப்பின்போது ஹோஸ்ட் துண்டிக்கப்பட்டது — VM தயார்நிலைக்காகக் காத்திருக்கிறது...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>VM தயாரிப்பு கோரப்பட்டது — GPU ஒதுக்கீட்டுக்கும் Corvantis Host-க்கும் காத்திருக்கிறது...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>ஹோஸ்ட்டின் பதில் மிகப் பெரியதாக இருந்தது.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>GPU-தொடக்க முன்சோதனையை முடிக்க முடியவில்லை: %1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>WEBGPU சரிபார்க்கப்படுகிறது</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>WEBGPU கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>WEBGPU சரிபார்க்கப்படவில்லை</translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Back</source>
        <translation>பின்செல்</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>பதிப்பு %1</translation>
    </message>
    <message>
        <source>Join our community on Discord</source>
        <translation>Discord-இல் எங்கள் சமூகத்தில் சேருங்கள்</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>கேமிங் கணினியைச் சேர்</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>வாடிக்கையாளர் போர்டல்</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>இணைப்புச் சோதனை</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>உதவி</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>அமைப்புகள்</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>கணினியைச் சேர்</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>உதவி, கணக்கு, கருவிகள்</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>உதவி மற்றும் ஆதரவு</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>வாடிக்கையாளர் போர்டல்</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>இணைய வேகச் சோதனை</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>Discord-இல் சமூகம்</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>கோப்புப் பரிமாற்றங்கள் (%1 நிலுவையில்)</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>கோப்புப் பரிமாற்றங்கள்</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>நிச்சயமாக வெளியேற வேண்டுமா?</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>செயல்படும் வன்பொருள்-முடுக்க வீடியோ குறிவிலக்கி எதையும் Corvantis Client கண்டறியவில்லை. இந்த உள்ளமைவில் உங்கள் ஸ்ட்ரீமிங் செயல்திறன் கடுமையாகக் குறையலாம்.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>இந்தச் சிக்கலைத் தீர்ப்பது பற்றிய கூடுதல் தகவலுக்கு உதவி பொத்தானைக் கிளிக் செய்யவும்.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>XWayland-இல் வன்பொருள் முடுக்கம் வேலை செய்யாது. XWayland-இல் தொடர்ந்தால் ஸ்ட்ரீமிங் செயல்திறன் குறையலாம். QT_QPA_PLATFORM=wayland உடன் இயக்கிப் பார்க்கவும் அல்லது X11-க்கு மாறவும்.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>கூடுதல் தகவலுக்கு உதவி பொத்தானைக் கிளிக் செய்யவும்.</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>Corvantis Client-இன் இந்தப் பதிப்பு உங்கள் கணினிக்கு உகந்ததாக்கப்படவில்லை. சிறந்த ஸ்ட்ரீமிங் செயல்திறனுக்கு Corvantis Client-இன் &apos;%1&apos; பதிப்பைப் பதிவிறக்கவும்.</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>மேப்பிங் இல்லாத கேம்பேடுகளை Corvantis Client கண்டறிந்தது:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>உங்கள் கேம்பேடுகளை மேப் செய்வது பற்றிய தகவலுக்கு உதவி பொத்தானைக் கிளிக் செய்யவும்.</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>கோப்புப் பரிமாற்றங்கள்: %1 நிலுவையில் — முன்னேற்றத்தைக் காட்டு</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>கோப்புப் பரிமாற்றங்கள் மதிப்பாய்வுக்காகக் காத்திருக்கின்றன — திற</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>கோப்புப் பரிமாற்றங்கள்: %1 இடைநிறுத்தப்பட்டது அல்லது இடையூறு — தொடர்</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>கோப்புப் பரிமாற்றங்கள் முடிந்தன — முடிவுகளைக் காட்டு</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>இந்தக் கணினி இப்போது தயாராக இல்லை. கேமிங் கணினிகளைச் சரிபார்த்து மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>கோப்புப் பரிமாற்றங்கள்: %1 தோல்வி — காரணத்தைப் பார்</translation>
    </message>
</context>
</TS>
