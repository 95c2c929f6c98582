<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>הוספת מחשב משחקים</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>מתן שם למחשב זה (רשות)</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>לכל מחשב טוב מגיע שם. איך קוראים לשלך? (לגמרי רשות)</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>שם מחשב המשחקים (רשות)</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>יש להזין את כתובת ה־IP של המחשב המארח:</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>כתובת IP של המארח</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>הוספת IP של מארח</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>יש להיכנס לחשבון כדי להפעיל את מחשב המשחקים ולצמד אותו</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>אם מגבלת ההפעלה לא תשונה, מחשב המשחקים ייכבה אוטומטית אחרי שעתיים. ניתן להאריך את המגבלה עד 12 שעות באתר החשבון.</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>פתיחת אתר החשבון</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>שם משתמש או מזהה</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>סיסמה או אסימון סודי</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>להשתמש באותם פרטי גישה עבור Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>פרטי גישה ל־Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>שם משתמש ב־Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>סיסמה ל־Corvantis Host</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>שמירת פרטי הגישה במכשיר זה</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>הפעלה וצימוד</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>שימוש ב־IP של המארח במקום</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>חזרה לצימוד אוטומטי</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>הגדרות מתקדמות</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>מפענח וידאו</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>אוטומטי (מומלץ)</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>כפיית פענוח תוכנה</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>כפיית פענוח חומרה</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>מקודד וידאו</translation>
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
        <translation>AV1 (ניסיוני)</translation>
    </message>
    <message>
        <source>Enable HDR (Experimental)</source>
        <translation>הפעלת HDR (ניסיוני)</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>ההזרמה תתמוך ב־HDR, אך משחקים מסוימים עשויים לדרוש צג HDR במחשב המארח כדי להפעיל מצב HDR.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>הזרמת HDR אינה נתמכת במחשב זה.</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>הפעלת YUV 4:4:4 (ניסיוני)</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>טוב להזרמת שולחן עבודה ומשחקים עתירי טקסט, אך לא מומלץ למשחקים מהירים.</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>ביטול מגבלת קצב הסיביות (ניסיוני)</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>מאפשר קצבי סיביות וידאו גבוהים במיוחד לשימוש עם מארחי Sunshine. יש להשתמש בזה רק בהזרמה דרך חיבור Ethernet ברשת מקומית.</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>איתור אוטומטי של מחשבים ברשת המקומית (מומלץ)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>זיהוי אוטומטי של חיבורים חסומים (מומלץ)</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>הצגת נתוני ביצועים בזמן הזרמה</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>הצגת מידע בזמן אמת על ביצועי ההזרמה בזמן הזרמה.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>ניתן להציג ולהסתיר זאת בכל עת בזמן הזרמה עם Ctrl+Alt+Shift+S או Select+L1+R1+X.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>שכבת הביצועים אינה נתמכת ב־Steam Link או ב־Raspberry Pi.</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Unavailable</source>
        <translation>לא זמין</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>המשך המשחק</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>יציאה מהמשחק</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>הכנת ה־VM לחיבור GPU</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>התחברות ל־VM</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>הפעלת המשחק</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>הפעלה ישירה</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>הפעלת יישום זה מיד עם בחירת המארח, בלי לעבור דרך רשת היישומים.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>הסתרת המשחק</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>הסתרת משחק זה מרשת היישומים. כדי לגשת למשחקים מוסתרים, יש ללחוץ לחיצה ימנית על המארח ולבחור %1.</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>הצגת כל היישומים</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>עצירת ה־VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>עצירה כפויה של ה־VM</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>ה־VM שנבחר אינו זמין עוד או שזהותו השתנתה. יש לרענן את רשימת ה־VM ולבחור אותו שוב.</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>פעולת VM כבר מתבצעת.</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>מוכן להתחברות — העברת GPU פעילה</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>מצב ה־VM אינו זמין</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>מוכנות ה־GPU לא אומתה</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>ה־GPU הוקצה — בהמתנה לחיבור האורח</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>נדרשת הכנת GPU</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>ה־VM אינו מוכן להתחברות</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>לא זמין כשהעברת GPU פעילה</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>מקוון ומוכן להפעלה</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>ה־VM מופעל</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>שגיאת VM</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>מוכנות ה־GPU לא אומתה — יש לבחור כדי לבדוק</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>ה־GPU הוקצה — בהמתנה ל־Corvantis Host ולמתווך החיבור</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>ה־VM פועל ללא העברת GPU — יש לבחור כדי להכין</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>ה־VM כבוי; בחירתו תפעיל אותו</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>לא זמין כש־VM מחזיק ב־GPU</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>בהמתנה לפעולת ה־VM</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>היישום פועל · מוכן להמשך</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>מוכן להפעלה</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>מוכן להמשך · העברת GPU פעילה</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>מוכן להתחברות · העברת GPU פעילה</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>ה־GPU הוקצה · בהמתנה לאורח</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>ה־VM כבוי</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>היישום שנבחר אינו זמין עוד. נא לבחור אותו שוב.</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>היישום הפועל השתנה. יש לעיין ברשימת היישומים לפני ניסיון חוזר.</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>היישום שנבחר השתנה או שאינו מוכן עוד להפעלה. נא לבחור אותו שוב.</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>נראה שבמחשב זה אין יישומים, או שחלק מהיישומים מוסתרים</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>כל היישומים / כולל מוסתרים</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>היישומים והמכונות הווירטואליות שלך</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>מוצגות %1 רשומות</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>לצאת מ־%1? כל התקדמות שלא נשמרה תאבד.</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>פעולת היישום אינה זמינה</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>יישום זה אינו VM ולא ניתן להפעיל אותו כ־VM.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>מחשב</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>זהות ה־VM אינה זמינה. יש לרענן את רשימת ה־VM לפני עצירתו.</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>לא ניתן לפתוח את חלון ההפעלה מחדש. נא לעדכן או להתקין מחדש את Corvantis Client.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>כתובת המארח אינה ידועה. יש לרענן את המארח ולנסות שוב.</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>עצירת ה־VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>עצירה כפויה של ה־VM</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>הכנת העברת GPU</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>%1 פועל ללא ה־GPU המועבר. ההכנה תפעיל מחדש את ה־VM ועלולה לקטוע את ההזרמה מהמארח. יש לשמור קודם את העבודה. להמשיך?</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>לעצור את %1 בכפייה? פעולה זו מכבה מיד את ה־VM ללא כיבוי מסודר, כמו ניתוק מהחשמל. עבודה שלא נשמרה תאבד. להמשיך?</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>לעצור את %1? עבודה שלא נשמרה ב־VM זה עלולה ללכת לאיבוד.</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>שגיאת VM</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>אין פרטי גישה שמורים</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>לא נשמרו פרטי גישה ל־Sunshine עבור מארח זה. יש להשתמש בניהול פרטי גישה בהגדרות כדי לשמור את שם המשתמש והסיסמה, ולנסות שוב.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>הגדרות שמע</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>תצורת שמע</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>סטריאו</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>צליל היקפי 5.1</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>צליל היקפי 7.1</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>השתקת הרמקולים של המחשב המארח בזמן הזרמה</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>יש להפעיל מחדש כל משחק שפועל כעת כדי שהגדרה זו תיכנס לתוקף</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>השתקת זרם השמע כש־Corvantis Client אינו החלון הפעיל</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>משתיק את השמע של Corvantis Client כשיוצאים מההזרמה עם Alt+Tab או לוחצים על חלון אחר.</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>צימוד אוטומטי</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>יש להיכנס לחשבון כדי להפעיל את מחשב המשחקים ולצמד אותו</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>שם משתמש או מזהה</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>סיסמה או אסימון סודי</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>שמירת פרטי הגישה לפעם הבאה</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>הפעלה וצימוד</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>AutoPairFlow</name>
    <message>
        <source>Gaming PC</source>
        <translation>מחשב משחקים</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>אירעה שגיאה – פרטים בהודעה…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>נא להזין גם שם משתמש וגם סיסמה.</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>ניסיון חוזר להתחבר ל־Corvantis…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>אימות API (לוח בקרה מקוון)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>פרטי צימוד ל־Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>אימות לכיבוי</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>פרטי הגישה נשמרו עבור %1</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>הצימוד הצליח, אך שמירת %1 נכשלה. יש לבדוק את הגדרות אחסון פרטי הגישה.</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>זמן הצימוד פג בזמן שמארח Corvantis עדיין עלה. נא להמתין מספר שניות ולנסות שוב.</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>מחשב המשחקים מקוון – הצימוד מתבצע…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>הצימוד הצליח, אך לא ניתן היה לשמור את פרטי הגישה. ניתן לנסות שוב דרך ניהול פרטי גישה.</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>נדרשים פרטי גישה ל־Corvantis – %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>נדרשים פרטי גישה ל־Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>שם משתמש ב־Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>סיסמה ל־Corvantis</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ניסיון חוזר</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>BasicSettingsGroup</name>
    <message>
        <source>Basic Settings</source>
        <translation>הגדרות בסיסיות</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>רזולוציה ו־FPS</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>אלה ערכי הזרמה ידניים קבועים. הגדרות שזוהו מראות את גודל הפיקסלים של כל צג; הן אינן עוקבות אחר החלון. להתאמה אוטומטית בצג שבו מתחילים הזרמה יש להשתמש בתפריט הגדרת התצוגה של המחשב.</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>ערכים גבוהים מדי עבור המחשב או חיבור הרשת עלולים לגרום להשהיה, לגמגום או לשגיאות. תמיכת המפענח נבדקת בצג שנבחר כשההזרמה מתחילה.</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>מקורית: %1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>מקורית (ללא המגרעת): %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>מותאם אישית</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>מותאם אישית (%1 FPS)</translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation>קצב סיביות של וידאו:</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>קצב סיביות של וידאו: %1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>בחיבורים איטיים כדאי להוריד את קצב הסיביות. העלאת קצב הסיביות משפרת את איכות התמונה.</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>ברירת מחדל (%1 Mbps)</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>מצב תצוגה</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>מסך מלא מספק בדרך כלל את הביצועים הטובים ביותר, אך חלון ללא מסגרת עשוי לעבוד טוב יותר עם תכונות כמו macOS Spaces,‏ Alt+Tab, כלי צילום מסך, שכבות על המסך וכו׳.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>מסך מלא</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>חלון ללא מסגרת</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>חלון</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(מומלץ)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>השבתת V-Sync מאפשרת השהיית עיבוד של פחות מפריים, אך עלולה לגרום לקריעת תמונה נראית</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>קצב פריימים אחיד</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>קצב פריימים אחיד מפחית מיקרו־גמגום על ידי השהיית פריימים שמגיעים מוקדם מדי</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>רזולוציות מותאמות אישית אינן נתמכות רשמית על ידי GeForce Experience, ולכן הוא לא יגדיר את רזולוציית התצוגה של המארח. יהיה צורך להגדיר אותה ידנית בתוך המשחק.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>רזולוציות שאינן נתמכות במחשב הלקוח או במחשב המארח עלולות לגרום לשגיאות הזרמה.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>הזנת רזולוציה מותאמת אישית:</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>הזנת קצב פריימים מותאם אישית:</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>משחקי רשת</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>התחברות למחשב המשחקים</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>עצירה</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>כיבוי כפוי של מחשב משחקים זה (נדרש אישור).</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>סגירת התראה זו.</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>נותרו %1 דק׳ %2 שנ׳</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>מופעל ברקע</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>מתכונן להפעיל את %1…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>מחשב זה הוסר. יש לבחור מחשב כדי להפעיל שוב.</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>%1 מוכן להתחברות. אפשר לסיים את המשחק מתי שרוצים.</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>%1 כבר אינו מקוון. יש לחזור למחשבי המשחקים כדי לבדוק את מצבו.</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>%1 מקוון, אך גרסת שרת ההזרמה שלו אינה נתמכת.</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>%1 עולה — אפשר לשחק במשחק רשת בינתיים.</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>יש להזין את חשבון ההפעלה כדי להפעיל את %1.</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>%1 מגיב. בודק את שירות ההזרמה…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>מעקב ההפעלה הופסק. יש לבדוק את מצב המחשב לפני ההתחברות.</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>מכין כיבוי כפוי עבור %1…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>שירות ההזרמה עדיין לא מוכן. יש לבדוק את המחשב ולנסות שוב.</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>המצלמה כבויה.</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>המצלמה שנבחרה אינה זמינה. יש לבחור מצלמה בהגדרות.</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>לא נמצאה מצלמה מקומית.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>מפעיל מצלמה…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>מצלמה זו אינה מציעה את הרזולוציה/קצב הפריימים שנבחרו. יש לבחור מצב נתמך.</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>הגישה למצלמה נכשלה. יש לבדוק את ההרשאות והאם יישום אחר משתמש בה.</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>המצלמה נותקה או שהגישה אליה נשללה.</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>המצלמה אינה זמינה. יש להפעיל העברת מצלמה במארח ה־Linux ולהתחבר מחדש.</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>מארח זה אינו מציע את מצב המצלמה שנבחר.</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 מחליף את ערוץ העברת המצלמה…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>המצלמה פועלת - %1x%2, עד %3 FPS · %4 - Ctrl+Alt+Shift+B: כיבוי</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>לכידת המצלמה או העלאתה הפסיקה להתקדם.</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>לא ניתן היה להגדיר את הפעלת המצלמה.</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>מצלמת ברירת מחדל</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>לכידת המצלמה אינה עומדת ברזולוציה או בתבנית שנבחרו.</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>פריים המצלמה חורג ממגבלת המצב שנבחר.</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>קידוד המצלמה נכשל.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>קידוד החומרה של המצלמה נכשל.</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>פלט לא צפוי ממקודד המצלמה.</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>לא ניתן היה להפעיל מצלמה דחוסה.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>העברת מצלמה (מארח Linux)</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>מצלמה שמורה (יש לרענן לצפייה)</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>מצלמת ברירת מחדל</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>רענון מצלמות</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>במהלך הזרמה, Ctrl+Alt+Shift+B מפעיל או מכבה את המצלמה. בכל הפעלה היא כבויה בהתחלה. נדרשים Qt 6.4+ Multimedia ומצלמה וירטואלית מוגדרת במארח ה־Linux. נעשה שימוש בזרם H.264/H.265 של המצלמה אם הוא זמין, אחרת ב־H.264 בחומרה, ולבסוף בתאימות JPEG. מצב המצלמה מציג את הנתיב שנבחר. מצבים גבוהים יותר דורשים יכולות מצלמה תואמות ותפוקה מספקת של הלקוח, המארח והרשת.</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>רזולוציה וקצב פריימים של המצלמה</translation>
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
        <translation>לא זמין</translation>
    </message>
    <message>
        <source>The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.</source>
        <translation>יש לכבות את המארח לפני הפעלת יישום זה במצב Bare Metal. לאחר הכיבוי יש להמתין 6 דקות לפני הפעלת מארח ה־Bare Metal מחדש.</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>המשך המשחק</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>יציאה מהמשחק</translation>
    </message>
</context>
<context>
    <name>ClassicPcGrid</name>
    <message>
        <source>WEB</source>
        <translation>רשת</translation>
    </message>
</context>
<context>
    <name>CliHost</name>
    <message>
        <source>Failed to connect to %1</source>
        <translation>ההתחברות אל %1 נכשלה</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>המחשב %1 לא צומד. יש לפתוח את Corvantis Client ולצמד אותו לפני קבלת רשימת המשחקים.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>יוצר חיבור למחשב...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>מצמד... נא להזין &apos;%1&apos; ב־%2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>הצימוד הושלם בהצלחה</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 כבר מצומד</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>%1, המחשב בכתובת %2, צומד כמחשב נפרד: זהו מחשב אחר מ־%3, שנשאר כפי שהיה. אם %3 כבר לא קיים, יש למחוק אותו ב־Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>יוצר חיבור למחשב...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>יוצא מהיישום...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>היישום %1 לא נמצא</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>יוצר חיבור למחשב...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>טוען את רשימת היישומים...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>לצאת מ־%1? כל התקדמות שלא נשמרה תאבד.</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>המחשב %1 לא צומד. יש לפתוח את Corvantis Client ולצמד אותו לפני ההזרמה.</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>היציאה מהיישום נכשלה, הסיבה: %1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>הזהות של %1 השתנתה: הוא כבר אינו מציג את האישור שאיתו צומד. אם הוא הותקן מחדש, יש לצמד אותו שוב באמצעות &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; ולהזין את ה־PIN הזה במארח; אחרת יש למחוק אותו ב־Corvantis Client.</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>%1 אינו עונה בכתובת %2: המחשב שם הוא %3, מחשב אחר ברשימה שלך. אם %1 כבר לא קיים, יש למחוק אותו ב־Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>%1 עונה כעת תחת מזהה שאינו יכול לשמש שם למה שהלקוח הזה שומר עליו, ולכן הרשומה שלו נשארה כפי שהייתה.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>המחשב בכתובת %1 עונה עם הזהות של %2, מחשב אחר ברשימה שלך, ולכן הוא לא נוסף ו־%2 נשאר כפי שהיה. לכל מחשב נדרשת זהות משלו: יש לבדוק את תוכנת המארח במחשב בכתובת %1, ואז לצמד אותו שוב.</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>%1 עונה כעת עם הזהות של %2, מחשב אחר ברשימה שלך, ולכן שתי הרשומות נשארו כפי שהיו. לכל מחשב נדרשת זהות משלו: יש לבדוק את תוכנת המארח ב־%1, ואז לצמד אותו שוב.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>המחשב בכתובת %1 עונה עם הזהות של %2 אך הוא מחשב אחר, ולכן שום דבר ממנו לא צומד ו־%2 נשאר כפי שהיה. לכל מחשב נדרשת זהות משלו: יש לבדוק את תוכנת המארח במחשב בכתובת %1, ואז לצמד אותו שוב.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>מקוון</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>לא מקוון</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>מצומד</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>לא מצומד</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>שם: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>מצב: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>כתובת פעילה: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>כתובת מקומית: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>כתובת מרוחקת: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>כתובת IPv6: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>כתובת ידנית: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>כתובת MAC: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>מצב צימוד: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>מזהה המשחק הפועל: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>פתחת HTTPS: %1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>לא ניתן להתחיל את כיבוי המערכת.</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>בחירת מחשב לא תקינה.</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>מחשב זה אינו מקוון כרגע.</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>כיבוי המארח אינו נתמך עבור מחשב זה.</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>אין כתובת נגישה עבור מחשב זה.</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>אישור המארח חסר. יש לצמד תחילה את המחשב ולנסות שוב.</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>כיבוי המארח דורש פרטי גישה שמורים ל־Sunshine עבור מחשב זה. יש לשמור פרטי גישה דרך ניהול פרטי גישה ולנסות שוב.</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>הכיבוי לא אושר: %1 לא הגיב. ייתכן שהוא כבר כבוי, או שאינו נגיש מרשת זו.</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>הזהות השתנתה</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>התנגשות זהות</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Username</source>
        <translation>שם משתמש</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>סיסמה</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>שומר…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ניקוי</translation>
    </message>
</context>
<context>
    <name>CustomValueDialog</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>יש להזין מספר שלם בין %1 ל־%2.</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>להסיר את &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>מחשב זה נמצא בכתובת %1 (%2).</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>מחשב זה אינו זמין עוד. יש לבטל ולבחור אותו שוב.</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>בחירת הגדרת התצוגה עבור מכשיר לקוח זה ומחשב זה. התאמה אוטומטית משתמשת במסך שבו מתחילים את ההזרמה, ב־60 Hz / 60 FPS. היא נבדקת מחדש לפני כל הזרמה, אף פעם לא במהלך המשחק.</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>זהו יישום VM דרך מתווך. כדי להתאים את התצוגה שלו אוטומטית, יש לצמד את רשומת המארח של ה־VM עצמו ולהשתמש שם בהגדרת התצוגה. התצוגה של מחשב המשחקים הפיזי לא תשתנה. עבור חיבור זה יש להגדיר ידנית את תצוגת האורח ואת רזולוציית הלקוח.</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>לא ניתן היה לזהות את הצג הנוכחי עם מצב פיקסלים מקורי. יש לבדוק את חיבור התצוגה ולנסות שוב את האוטומטי, או לבחור ידני.</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>הגדרה ידנית שומרת את הרזולוציה ואת ה־FPS מהגדרות הלקוח. במארח יש לפתוח את הגדרות התצוגה של מערכת ההפעלה, לבחור את תצוגת ההזרמה (ה־VDD ב־Windows) ולבחור אותה רזולוציה. מומלץ להתחיל ב־60 Hz ו־60 FPS. ניתן לשנות בחירה זו מאוחר יותר בתפריט הגדרת התצוגה של המחשב.</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>בשימוש הגדרות ההזרמה הידניות שלך.</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>בודק את המחשב שנבחר לפני החלת %1 × %2 ב־60 Hz…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>המארח אינו תומך ברזולוציה %1 × %2 של המסך שלך ב־60 Hz. יש לבחור רזולוציה נתמכת למטה (יחס הגובה־רוחב הקרוב ביותר ראשון), או להגדיר את שני הצדדים ידנית בהגדרות התצוגה ובהגדרות הלקוח.</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>הלקוח והמארח הותאמו ל־%1 × %2 ב־60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>צג הלקוח השתנה בזמן שבקשת המארח הייתה בהמתנה. ייתכן שמצב המארח כבר השתנה. יש לבדוק אותו או לנסות שוב את האוטומטי עבור הצג המוצג למעלה.</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>צג הלקוח השתנה. ההתאמה האוטומטית תשתמש בצג המוצג למעלה; יש לנסות שוב כדי לבדוק את המצבים שהוא תומך בהם.</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>נדרש חיבור מארח מצומד עם אישור מאומת. יש לצמד מחשב זה לפני שימוש בהתאמה אוטומטית.</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>מחיל ומאמת את מצב התצוגה של המארח…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>בודק את המצבים הנתמכים בתצוגת המארח שנבחרה…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>שינוי התצוגה לא אושר. ייתכן שכבר הוחל. יש לבדוק את הגדרות התצוגה של המארח לפני ניסיון חוזר, או להמשיך עם הגדרות לקוח ידניות.</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>מארח זה לא סיפק רשימת מצבי תצוגה מאומתת. יש לעדכן למארח שתומך בהתאמת תצוגה, או להשתמש בהגדרה ידנית: לבחור את תצוגת ההזרמה בהגדרות התצוגה של המארח, ואז להגדיר אותה רזולוציה ו־60 FPS בהגדרות הלקוח.</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>מארח זה לא סיפק רשימת מצבי תצוגה תואמת. יש לעדכן את המארח לגרסה שתומכת בהתאמת תצוגה, או להשתמש בהגדרה ידנית: לבחור את תצוגת ההזרמה בהגדרות התצוגה של המארח, ואז להגדיר אותה רזולוציה ו־60 FPS בהגדרות הלקוח.</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>תגובת התצוגה לא תאמה את המארח שנבחר. שום הזרמה לא תתחיל אוטומטית.</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>המארח לא הצליח להתאים תצוגה זו. יש להשתמש בהגדרה ידנית או לנסות שוב כשהוא פנוי.</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>שליטה אוטומטית בתצוגה אינה זמינה. יש להגדיר ידנית את תצוגת המארח ואת רזולוציית הלקוח.</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>המארח החזיר פרטי זיהוי תצוגה חלקיים. יש להשתמש בהגדרה ידנית.</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>המארח לא אישר את הרזולוציה וקצב הרענון שהתבקשו. יש לבדוק ידנית את הגדרות התצוגה שלו.</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>המארח החזיר רשימת מצבים לא תקינה.</translation>
    </message>
    <message>
        <source>%1 × %2 at 60 Hz</source>
        <translation>%1 × %2 ב־60 Hz</translation>
    </message>
</context>
<context>
    <name>DisplayMatchDialog</name>
    <message>
        <source>Display Setup</source>
        <translation>הגדרת תצוגה</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>צג %1: %2 × %3 פיקסלים מקוריים. ברירת מחדל אוטומטית: 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>צג %1: מצב הפיקסלים המקורי אינו זמין. יש להשתמש בהגדרה ידנית או לנסות שוב אחרי בדיקת חיבור התצוגה.</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>לזכור עבור מסך ומחשב אלה</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>תצוגת המארח עשויה להחשיך לרגע. ביטול כעת לא יבטל שינוי מצב שהמארח כבר קיבל.</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>התאמה אוטומטית (מומלץ)</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>הגדרה ידנית</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>שימוש ברזולוציה הנתמכת שנבחרה</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>שימוש בהגדרות ידניות עבור מחשב זה</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>ניסיון חוזר בהתאמה אוטומטית</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>FileTransferManager</name>
    <message>
        <source>Cannot clear local download state; restore its destination access first.</source>
        <translation>לא ניתן לנקות את מצב ההורדה המקומי; יש לשחזר תחילה את הגישה ליעד שלו.</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>לא ניתן לנקות את היסטוריית ההעברות השמורה.</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>מגבלת תור ההעברות</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>אין היסטוריה לא פעילה לניקוי. העברות פעילות ובתור נשמרות.</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>לא ניתן לשמור את בקשת ניקוי ההיסטוריה. יש לשחזר את הגישה לאחסון הלקוח לפני הניקוי.</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>נוקו %1 רשומות לא פעילות. העברות פעילות ובתור ממשיכות; קבצים שהושלמו נשמרים.</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>סקירה: %1 קבצים חדשים, %2 עותקים לשמירת שניהם, %3 דילוגים, %4 החלפות, %5 תיקיות.</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>זהות המארח או הצימוד השתנו. יש לבחור שוב את המארח הרצוי.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>הלקוח נסגר. הפעלות מארח שנשמרו יפוגו אוטומטית.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>הושגה מגבלת תור ההעברות. יש לנקות רשומות שהסתיימו לפני הוספת נוספות.</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>המארח שנבחר אינו זמין או שאינו מצומד עוד.</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>המארח שנבחר השתנה בזמן הענקת הגישה לקבצים. יש לבחור אותו שוב.</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>בחירת קבצים</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>המארח אינו זמין או אינו מצומד.</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>קורא את תיקיית המארח המורשית…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>זהות המארח השתנתה; יש לרענן לפני ההורדה.</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>יש לבחור תיקיית יעד מקומית קיימת.</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>%1 רשומות. %2 רשומות לא נתמכות הושמטו.</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>מוצג עמוד רשומות; יש ללחוץ על הבא כדי להמשיך.</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>זהות המארח השתנתה במהלך בחירת התיקייה.</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>התיקייה חלקית או חורגת מהמגבלות; יש לבחור קבצים נתמכים אחד־אחד.</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>מניפסט תיקיית מארח לא תקין או לא נייד.</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>לא ניתן לשמור את תוכנית ההורדה המלאה. יש לשחזר את האחסון ולהפעיל מחדש את הלקוח.</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>הורדות התיקיות נוספו לתור.</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>ממתין לביטול נתוני המארח השמורים…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>בוטל מקומית. כל הפעלת מארח שלא אושרה תפוג אוטומטית.</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>הושהה לפני ההעלאה.</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>מנסה שוב את הביטול הממתין…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>ממתין להמשך…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>לא ניתן להמשיך: המארח אינו זמין או שהצימוד השתנה.</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>זהות המארח השתנתה; יש לרענן את קובצי המארח.</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>לא ניתן לנסות שוב: המארח אינו זמין או שהצימוד השתנה. יש לבחור שוב את המארח הרצוי.</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>מיקום המקור עודכן. ההמשך יאמת את התוכן המקורי.</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>הגישה לתיקייה עודכנה. ההמשך מאמת קבצים שכבר התחילו.</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>הגישה ליעד עודכנה. ההמשך מאמת את אזור ההכנה המקורי, בעלות התיקייה והתוכן לפני שימשיך.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>לא ניתן לשמור את מצב השחזור של ההעברה. יש לשחזר את האחסון המקומי וההרשאות, ואז להפעיל מחדש את הלקוח.</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>לא ניתן ליצור את תיקיית היסטוריית ההעברות.</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>לא ניתן לנעול את היסטוריית ההעברות; ייתכן שלקוח אחר משתמש בה.</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>לא ניתן לפתוח את נעילת היסטוריית ההעברות.</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>לא ניתן לקרוא את ניקוי ההיסטוריה הממתין.</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>ניקוי היסטוריה ממתין לא תקין; יש לשמור את נתוני השחזור שלו.</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>זהות העברה שנוקתה אינה תקינה.</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>לא ניתן לשחזר את תוכנית התיקייה.</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>תוכנית תיקייה שמורה לא תקינה.</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>זהות תוכנית התיקייה אינה תקינה.</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>לא ניתן לשחזר את תוכנית התיקייה.</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>לא ניתן לאשר את תוכנית התיקייה ששוחזרה.</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>תור ההעברות השמור חורג מהמגבלה שלו.</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>הביטול נקטע. ההמשך ינסה שוב את הביטול, לא את ההעלאה.</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>לא ידוע אם ההעלאה הקודמת הושלמה. יש לבדוק את היעד לפני ניסיון חוזר.</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>ההעברה שוחזרה. יש להמשיך כדי לבדוק את הגישה למארח ולמקור.</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>התיקייה מכילה שמות קבצים לא נתמכים או שמורים.</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>תיקיות המכילות קישורים או קבצים מיוחדים אינן נתמכות.</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>התיקייה חורגת ממגבלת 4096 הפריטים, 32 הרמות או אורך הנתיב.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>הושגה מגבלת תור ההעברות.</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>לא ניתן לשמור את תוכנית התיקייה המלאה. לא נשלחו נתוני תיקייה.</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>לא ניתן לסיים את שמירת תוכנית התיקייה.</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>התיקייה גדולה מכדי להעביר אותה בבת אחת: %1 הפריטים שבה תופסים יותר מ־%2 MiB שהלקוח יכול לרשום עבור תיקייה אחת. יש להעביר את תיקיות המשנה שלה אחת אחת.</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>העברה גדולה מכדי להישמר ולא תשוחזר לאחר הפעלה מחדש.</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>לא ניתן היה לקרוא חלק מההעברות השמורות, והן אינן מוצגות.</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>שוחזרה השלמה מקומית מאומתת.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>ההורדה בוטלה.</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>נוצרה תיקייה מקומית.</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>דולג על קובץ מקומי קיים.</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>מכין תמונת הורדה בלתי ניתנת לשינוי של המארח…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>הורד וסכום הביקורת אומת.</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>תמונת ההורדה פגה או שוחררה. יש לרענן את קובצי המארח ולבחור הורדה חדשה.</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>זהות תמונת ההורדה השתנתה.</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>מקטע הורדה לא תקין.</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>מקבל תמונה מאומתת…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>ההורדה כבר הושלמה ואומתה.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>הלקוח נסגר. הפעלות מארח שנשמרו יפוגו אוטומטית.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>מעלה…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>מעלה למארח ישן; אימות האחסון אינו זמין.</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>המארח שומר ומאמת את הקובץ…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>זמן ההעברה פג ללא התקדמות ברשת.</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>אישור המארח השתנה. יש לבדוק את המארח ולצמד שוב.</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>תגובת המארח גדולה מדי.</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>מושהה. ההמשך בודק את ההיסט שהמארח קיבל.</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>בוטל מקומית; לא ניתן היה לאמת את הביטול במארח.</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>נעצר מקומית; לא ניתן היה לאמת את הביטול במארח. הנתונים השמורים יפוגו.</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>בוטל. ייתכן שהמארח כבר שמר את הקובץ; יש לבדוק לפני ניסיון חוזר.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>בוטל.</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>לא ניתן היה ליצור את החיבור המוצמד למארח. יש לבדוק את הקישוריות ואת הצימוד.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>לא ניתן לשמור את מצב השחזור של ההעברה. יש לשחזר את האחסון המקומי ולהפעיל מחדש את הלקוח לפני ההמשך.</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>בוטל מקומית. נתוני מארח שלא אושרו יפוגו.</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>הקובץ חורג מטווח מונה הבתים המדויק של הפרוטוקול.</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>בודק העברה שמורה במארח…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>לא ניתן לקרוא את התיקייה שנבחרה.</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>לא ניתן לקרוא את הקובץ הרגיל שנבחר.</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>בודק את הגדרות ההעלאה של המארח…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>העלאת תיקיות דורשת מארח מעודכן.</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>המארח כבר אינו תומך בהפעלת העברה זו. יש לבדוק את היעד לפני שמתחילים שוב.</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>תיקייה שהוגדרה במארח (מארח ישן)</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>מכין סכום ביקורת לקובץ…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>המארח דחה את הבקשה (%1): %2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>ההעלאה נכשלה (HTTP %1): %2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>המארח לא החזיר הגדרות העלאה תקינות. יש לבדוק את הצימוד ולעדכן את המארח.</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>העברת קבצים מושבתת במארח. יש להפעיל אותה בממשק הרשת ולהפעיל מחדש.</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>הקובץ חורג ממגבלת גודל ההעלאה של המארח (%1 MiB).</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>סקירת העלאות ובקרת התנגשויות דורשות מארח מעודכן.</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>גודל מקטע לא תקין במארח.</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>קריאת קובץ המקור נכשלה.</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>קובץ המקור גדל בזמן הכנת ההעלאה.</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>קובץ המקור השתנה בזמן הכנת ההעלאה. יש לנסות שוב אחרי שמירתו.</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>תוכן המקור השתנה. יש לשחזר את הקובץ המקורי כדי להמשיך, או לבטל העברה זו ולבחור אותו שוב.</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>סקירה: %1. ממתין לאישורך.</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>לא ניתן לסקור את ההעלאה: %1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>הפעלת ההעברה פגה או שהמארח הופעל מחדש. יש לבדוק את היעד לפני ניסיון חוזר כהעלאה חדשה.</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>תגובת הפעלת העברה לא תקינה. יש להמשיך כדי לבדוק את מצב המארח.</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>המטא־נתונים של תיקיית המארח לא תאמו את הפריט שנבחר.</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>המטא־נתונים של ההעברה במארח לא תאמו את המקור. לא נשלחו נתונים נוספים.</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>בוטל; המארח הסיר את ההעלאה שלא הסתיימה.</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>דולג על קובץ קיים; לא בוצעה החלפה.</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>המארח לא החזיר שם קובץ שמור.</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>התיקייה נוצרה ונרשמה במארח.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>הועלה וסכום הביקורת אומת. אישור ההשלמה של המארח התקבל.</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>העברת המארח במצב %1. ניסיון חוזר יתחיל העלאה חדשה.</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>מצב הפעלת מארח לא צפוי. יש להמשיך כדי לבדוק את המצב.</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>היסט העברה לא תקין במארח.</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>המארח לא אישר את קבלת המקטע המלא. יש להמשיך כדי לבדוק את המצב.</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>יש לשחזר את קובץ המקור המקורי לפני ההמשך.</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>מאמת את המקור המקורי לפני ההמשך…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>נעצר מקומית; הביטול במארח לא אושר. ההפעלה השמורה שלו תפוג.</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>ההעברה נקטעה: %1. ההמשך יבדוק תחילה את מצב המארח.</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>המקור השתנה או שאינו קריא עוד. יש לשחזר את הקובץ המקורי לפני ההמשך.</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>לא ניתן לקרוא את קובץ המקור. יש לשחזר את הגישה לפני ההמשך.</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>המארח דחה את ההעלאה.</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>המארח לא אישר העלאה מלאה. יש לבדוק את היעד לפני ניסיון חוזר.</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>סכום הביקורת במארח לא תאם. יש לבדוק את היעד ואת המקור לפני ניסיון חוזר.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>הועלה וסכום הביקורת אומת.</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>הועלה. מארח ישן אינו מאמת תוכן שמור; יש לעדכן את המארח לשם אימות.</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation> ייתכן שהמארח כבר שמר את הקובץ; יש לבדוק לפני ניסיון חוזר.</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>התשובה של המארח לא הייתה תקינה</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>המארח הזה אינו מציע העברת קבצים. נדרש Corvantis Host עם העברת קבצים מופעלת בממשק הרשת שלו.</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>המארח לא מסר סיבה</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>משחקי רשת</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>אפשר לשחק כאן במשחקים פשוטים בזמן שהמחשב עולה או משלים שחזור GPU.</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>משחקי הרשת אינם זמינים</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>מחפש את המשחק הבא שלך</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>טוען את ספריית המשחקים…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>ניסיון חוזר</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>משחק רשת</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>לשחק</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>פועל במכשיר זה</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>מעבד הרשת נעצר. יש לפתוח את המשחק מחדש כדי לנסות שוב.</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>שחקו במשחק בזמן ההמתנה</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>למשחק הזה יש כתובת לא תקינה או חסרה.</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>מנוע הרשת אינו מותקן. בחרו שיטת התקנה:</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>גרסה זו של Corvantis Client אינה כוללת תמיכה במשחקים.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>מתקין...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>התקנה דרך מנהל החבילות</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>מתקין... (ייתכן שתתבקשו להזין סיסמה)</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>מוריד...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>הורדת סביבת הריצה (אוטומטית)</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>מוריד את סביבת הריצה של המשחקים...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ניסיון חוזר</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>משחקים זמינים: %1</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ סגירת המשחק</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>לא ניתן לטעון את המשחק הזה.</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>טוען את המשחק…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>לא ניתן לטעון את המשחק הזה</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>חזרה למשחקים</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>מיפוי בקר משחק</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>הגדרות בקר משחק</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>החלפת לחצני A/B ו־X/Y בבקר המשחק</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>מעביר את בקרי המשחק לפריסת לחצנים בסגנון Nintendo</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>לכפות שבקר משחק מס׳ 1 יהיה תמיד מחובר</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>כופה שבקר משחק יחיד יישאר תמיד מחובר למארח, גם אם לא מחוברים בפועל בקרי משחק למחשב זה.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>יש להפעיל אפשרות זו רק בעת הזרמת משחק שאינו תומך בחיבור בקרי משחק לאחר שהופעל.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>הפעלת שליטה בעכבר עם בקרי משחק באמצעות החזקת הלחצן &apos;Start&apos;</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>עיבוד קלט מבקרי משחק כש־Corvantis Client ברקע</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>מאפשר ל־Corvantis Client ללכוד קלט מבקרי משחק גם כשאינו החלון שבמיקוד</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>העברת ג׳ויסטיקים והגאים (תצוגה מקדימה)</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>משוב כוח סטנדרטי לג׳ויסטיק/הגה</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>מיפוי דוושות מחוון נפרדות לבלם ולמאיץ</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>לצירי דוושות DirectInput Slider 0/1: ממפה את Slider 0 ל־ABS_BRAKE של Linux ואת Slider 1 ל־ABS_GAS של Linux. יש להפעיל כשדוושות PXN נפרדות מופיעות כמחוונים. לאחר שינוי הגדרה זו יש להתחיל הזרמה חדשה.</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>נדרש מארח Linux תואם. חל על ההזרמה הבאה. יש לקשר צירים ולחצנים בתוך המשחק. תאימות החומרה עדיין בבדיקה. האבחון שלהלן שומר את הדגימה האחרונה מההזרמה.</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>אבחון ג׳ויסטיק והגה</translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation>ייצוא אבחון ההתקנים</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>Web Games</source>
        <translation>משחקי רשת</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>חזרה</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>משחק קצר בינתיים — המחשב ממשיך לעלות ברקע.</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>הדגמה עתירת GPU</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>הדגמת WebGL/WebGPU זו פועלת על ה־GPU של מחשב זה. ייתכן שהיא תדרוש GPU מתקדם ותפעל גרוע — או לא תפעל כלל — במכשיר המקומי שלך.</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>לחוויה הטובה ביותר, יש להתקין את Corvantis Client במחשב המשחקים, להפעיל שם את משחק הרשת ואז להזרים את מחשב המשחקים למכשיר זה.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>המשך במכשיר זה</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>לבצע כיבוי כפוי של מחשב משחקים זה?</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>כיבוי כפוי של המחשב</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>רשומה זו אינה מחשב Bare Metal ישיר עם בקרת חשמל של הספק. לא נשלחה פקודה.</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>המחשב שנבחר הוסר או שפרטי בקרת החשמל שלו השתנו. לא נשלחה פקודה.</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>מחשב: %1
כתובת: %2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>כיבוי כפוי מנתק מיד את החשמל לכל מחשב המשחקים מסוג Bare Metal, כולל כל VM פועל. עבודה שלא נשמרה תאבד, והדבר עלול לפגוע במערכת הקבצים או במערכת ההפעלה.</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>עדיף להשתמש בכיבוי מחשב רגיל כשאפשר. כיבוי כפוי עשוי להידרש אם ההפעלה נתקעת לפני שמערכת ההפעלה סיימה להיטען.</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>יש להזין את חשבון לוח הבקרה של מחשב זה כדי לשלוח את הכיבוי הכפוי המאושר. אלה אותם פרטי גישה שמשמשים להפעלת מחשב המשחקים.</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>שולח כיבוי כפוי… ממתין לאישור מהספק.</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>מאמת ובודק את מחשב ה־Bare Metal שנבחר…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>שם משתמש בלוח הבקרה</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>סיסמה ללוח הבקרה</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>כיבוי כפוי</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>להמשיך בהפעלה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>HardShutdownManager</name>
    <message>
        <source>Invalid PC or secure power-control address. No command was sent.</source>
        <translation>מחשב או כתובת בקרת חשמל מאובטחת לא תקינים. לא נשלחה פקודה.</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>הכיבוי הכפוי בוטל. לא נשלחה פקודה. ייתכן שהמחשב עדיין עולה.</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>תגובת בקרת החשמל גדולה מדי. יש לבדוק את מצב החשמל של המחשב בלוח הבקרה.</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>שגיאת רשת או TLS</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>הכיבוי הכפוי לא אושר (%1). ייתכן שהמחשב עדיין ייכבה. יש לבדוק את לוח הבקרה לפני ניסיון חוזר.</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>הכניסה לבקרת החשמל נכשלה (%1). יש לבדוק את פרטי הגישה ללוח הבקרה. לא נשלחה פקודה.</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>הכניסה לבקרת החשמל לא התקבלה. לא נשלחה פקודה.</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>חשבון זה לא זיהה בדיוק מחשב Bare Metal אחד התואם לכתובת ולמזהה המערכת שנבחרו. לא נשלחה פקודה. יש לבדוק את הכתובת הציבורית של המחשב ואת חשבון לוח הבקרה.</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>בקשת הכיבוי הכפוי התקבלה. אין בכך אישור שהמחשב כבוי. יש לבדוק את לוח הבקרה לפני הפעלתו מחדש.</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>הספק לא אישר את הכיבוי הכפוי. יש לבדוק את מצב החשמל של המחשב בלוח הבקרה לפני ניסיון חוזר.</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>לא התקבל אישור. ייתכן שהמחשב עדיין ייכבה. יש לבדוק את לוח הבקרה לפני ניסיון נוסף.</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>זמן האימות מול בקרת החשמל פג. לא נשלחה פקודת כיבוי כפוי.</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>משחקי רשת</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation> מקוון — יש ללחוץ על המחשב כדי להתחבר</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>הגדרות מארח</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>מיטוב הגדרות המשחק להזרמה</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>יציאה מהיישום במחשב המארח בסיום ההזרמה</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>פעולה זו תסגור את היישום או המשחק שמוזרם בסיום ההזרמה. כל התקדמות שלא נשמרה תאבד!</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>כיבוי המחשב</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>לכבות את %1? פעולה זו תסיים כל הזרמה פעילה במחשב זה.</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>לכבות מחשב זה? פעולה זו תסיים כל הזרמה פעילה.</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>שולח בקשת כיבוי אל %1…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>שולח בקשת כיבוי…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>מכבה</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>התבקש כיבוי</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>פקודת הכיבוי התקבלה.</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>הכיבוי לא אושר</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>הכיבוי נכשל</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>התחלת כיבוי המערכת נכשלה.</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>אין מארח שהיה פעיל לאחרונה הזמין לכיבוי</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>כיבוי המארח אינו נתמך בהפעלה הפעילה</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>כיבוי המארח דורש פרטי גישה שמורים ל־Sunshine עבור מחשב זה. יש לעדכן את הגדרות המארח כדי לשמור פרטי גישה ולנסות שוב.</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>לא ניתן לשמור את פרטי הגישה ל־Sunshine. נא לנסות שוב.</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>פקודת הכיבוי התקבלה. נסגר בעוד 3 שניות...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>התחלת כיבוי המערכת נכשלה. יש לבדוק את הרשאות המארח ולנסות שוב.</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>כיבוי המארח</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>להשאיר פועל</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>יציאה מ־Corvantis</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>יש חיבור פעיל אל %1 (%2). לכבות את המארח לפני היציאה מ־Corvantis?</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>יש חיבור פעיל אל %1. לכבות את המארח לפני היציאה מ־Corvantis?</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>יש חיבור פעיל למארח %1. לכבות את המארח לפני היציאה מ־Corvantis?</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>לכבות את המארח לפני היציאה מ־Corvantis?</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>נא להזין גם שם משתמש וגם סיסמה.</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>השארת המארח פועל משאירה את זמן ההפעלה והחיוב פעילים עד שהוא ייכבה.</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>שולח בקשת כיבוי...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>עדכון פרטי הגישה</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>פרטי הגישה ל־Sunshine שימשו לכיבוי זה, אך לא ניתן היה לשמור אותם לפעם הבאה.</translation>
    </message>
</context>
<context>
    <name>InputSettingsGroup</name>
    <message>
        <source>Automatic</source>
        <translation>אוטומטי</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>הגדרות קלט</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>שימוש בלוח ההעתקה של המארח עבור Ctrl+Alt+Shift+V</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>מומלץ ליישומי שולחן עבודה. מארחים ישנים משתמשים בקלט טקסט מסורתי. יש להשבית אפשרות זו כדי להשתמש במפורש בקלט טקסט מסורתי במארח חדש.</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>פעולת ההדבקה במארח</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Ctrl+Shift+V (מסופים)</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>מיטוב העכבר לשולחן עבודה מרוחק במקום למשחקים</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>מאפשר שליטה חלקה בעכבר בלי ללכוד את סמן העכבר של הלקוח. אידיאלי לשימוש בשולחן עבודה מרוחק, אך לא יעבוד ברוב המשחקים.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>ניתן להחליף מצב זה בזמן הזרמה עם Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>הערה: עקב באג ב־GeForce Experience, ייתכן שאפשרות זו לא תעבוד כראוי אם למחשב המארח יש כמה צגים.</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>לכידת קיצורי מקלדת של המערכת</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>מאפשר לכידה של קיצורי מקלדת כלל־מערכתיים כמו Alt+Tab, שבדרך כלל מערכת ההפעלה של הלקוח מטפלת בהם בזמן הזרמה.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>הערה: קיצורי מקלדת מסוימים, כמו Ctrl+Alt+Del ב־Windows, אינם ניתנים ליירוט על ידי אף יישום, כולל Corvantis Client.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>במסך מלא</translation>
    </message>
    <message>
        <source>always</source>
        <translation>תמיד</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>שימוש במסך המגע כמשטח מגע וירטואלי</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>כשהאפשרות מסומנת, מסך המגע פועל כמשטח מגע. כשאינה מסומנת, מסך המגע שולט ישירות בסמן העכבר.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>החלפה בין לחצני העכבר השמאלי והימני</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>היפוך כיוון הגלילה של העכבר</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>מסך מלא</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>חלון</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>הגדרות ממשק</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>ערכת נושא לממשק</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>קלאסי</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>מודרני</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>יש להפעיל מחדש את Corvantis Client כדי להחיל את ערכת הנושא שנבחרה.</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>קלאסי הוא הממשק המקורי. מודרני משתמש בלוח המחוונים בגוני כחול כהה ומנטה. שינויי ערכת הנושא חלים לאחר הפעלה מחדש.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>שפה</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>אוטומטי</translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation>מצב תצוגת הממשק</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>מוגדל</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>הצגת אזהרות על איכות החיבור</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>הצגת אפשרות צימוד עם פרטי גישה בלחיצה על מחשב</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>כשאפשרות זו מופעלת, לחיצה על מחשב לא מצומד פותחת חלון אפשרויות לבחירה בין PIN לבין שם משתמש/סיסמה.</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>הצגת אזהרות תצורה</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>שילוב Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>מעדכן את מצב ה־Discord שלך כך שיציג את שם המשחק שמוזרם.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>שמירת התצוגה פעילה בזמן הזרמה</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>מונע את הפעלת שומר המסך או כניסת התצוגה למצב שינה בזמן הזרמה.</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>הגדרת סיסמת הצפנה מקומית</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>יש ליצור סיסמת הצפנה מקומית כדי לאחסן בבטחה פרטי גישה ל־API במכשיר זה. זו אינה סיסמת החשבון שלך.</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>הזנת סיסמת הצפנה</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>אימות סיסמת ההצפנה</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>לזכור במכשיר זה</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>LocalFileBrowserModel</name>
    <message>
        <source>Directory does not exist: %1</source>
        <translation>התיקייה אינה קיימת: %1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>מתחבר ומקשר…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>ניהול פרטי גישה – %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>ניהול פרטי גישה</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>לא הוגדר</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>נעול</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>נדרשים שם משתמש וסיסמה.</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>מזהה המארח חסר.</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>נדרשת סיסמת הצפנה לשמירת פרטי הגישה.</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>שמירת פרטי הגישה נכשלה.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>נשמר</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>לא ניתן לנקות את פרטי הגישה.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>נוקה</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>אימות API (לוח בקרה מקוון)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>פרטי צימוד ל־Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>אימות לכיבוי</translation>
    </message>
</context>
<context>
    <name>MicrophoneSettingsGroup</name>
    <message>
        <source>System default</source>
        <translation>ברירת המחדל של המערכת</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (חסר)</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>מיקרופון (Sonobus)</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>הפעלת מיקרופון (Sonobus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>רענון</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>חל על כל המארחים.</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>עצירת בדיקת המיקרופון</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>בדיקת מיקרופון</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>לא ניתן להתחיל את בדיקת המיקרופון.</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>הגדרות מיקרופון מתקדמות</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>Sonobus הופעל.</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>Sonobus לא נמצא. יש להתקין אותו או למקם אותו לצד Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>המחשב עולה — נותרו %1 דק׳ %2 שנ׳</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>מכין את המכונה הווירטואלית שלך</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>משחזר את שולחן העבודה</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>המכונה הווירטואלית שלך צריכה גישה בלעדית לכרטיס המסך. </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>כרטיס המסך מוחזר לשולחן העבודה. </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>המחשב יופעל מחדש — זה נמשך כ־%1 דקות.</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>מתכונן להפעלה מחדש של %1...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>ההפעלה מחדש אושרה — האפליקציה תופעל אוטומטית</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>מתכונן להפעלה מחדש...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>המחשב מופעל — האפליקציה תופעל אוטומטית</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>ההפעלה מחדש הושלמה — המחשב מופעל כעת</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>מחליף מצב גרפיקה — נותרו %1 דק׳ %2 שנ׳</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>המחשב מופעל כעת. ברגע שיחזור לרשת, האפליקציה תופעל אוטומטית.</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>המחשב כבוי ומתקרר. השאירו חלון זה פתוח — המשחק יופעל אוטומטית.</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>לבטל את ההפעלה מחדש?</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>המחשב כבר כבוי. אם תבטלו עכשיו, תצטרכו להפעיל את המחשב מחדש ידנית. בטוח?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>Cancel Restart</source>
        <translation>ביטול ההפעלה מחדש</translation>
    </message>
</context>
<context>
    <name>ModernActivityBar</name>
    <message>
        <source>No active transfers</source>
        <translation>אין העברות פעילות</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 ממתינות</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>ממתין לסקירה</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>%1 מושהות או שנקטעו</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>פעילות אחרונה</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>העברות</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>הצגת ההתקדמות  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>הצגת ההעברות  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 נכשלו</translation>
    </message>
</context>
<context>
    <name>ModernAppCard</name>
    <message>
        <source>VIRTUAL MACHINE</source>
        <translation>מכונה וירטואלית</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>שולחן עבודה</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>יישום</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>לא זמין</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>הכנת ה־VM</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>המשך</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>התחברות</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>פתיחת היישום</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · מוסתר</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>פעולות נוספות עבור %1</translation>
    </message>
</context>
<context>
    <name>ModernPcCard</name>
    <message>
        <source>CHECKING</source>
        <translation>בבדיקה</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>לא מקוון</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>תאימות</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>נדרש צימוד</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>מקוון</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>בודק את זמינות המחשב</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>לא מקוון · אפשרויות הפעלה וחיבור זמינות</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>גרסת המארח אינה נתמכת על ידי לקוח זה</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>יש לצמד מחשב זה כדי להתחבר</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>מצומד וזמין · יישום פועל</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>מצומד וזמין</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>בודק מצב…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>לא מקוון</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>בעיית תאימות</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>נדרש צימוד</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>מקוון · מצומד</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>הפעלה אחרונה: %1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>הפעלה אחרונה: מחובר</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>לא נרשמה הפעלת הזרמה במכשיר זה</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>פעולות נוספות עבור %1</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>המחשב האחרון בשימוש</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>מחשב המשחקים שלך</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>הגדרת תצוגה</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>אפשרויות המחשב</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>קבצים</translation>
    </message>
    <message>
        <source>IDENTITY CONFLICT</source>
        <translation>התנגשות זהות</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>עונה כמחשב אחר ברשימה שלך</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>כבר אינו עונה עם האישור שלו</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>הזהות השתנתה</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>המחשבים שלך</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>אוטומטי</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>הוספת מחשב המשחקים שלך</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>אפשר להיכנס ל־Halvenor או להתחבר למארח משלך.</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ הוספת מחשב משחקים</translation>
    </message>
</context>
<context>
    <name>ModernPcTile</name>
    <message>
        <source>Checking…</source>
        <translation>בודק…</translation>
    </message>
    <message>
        <source>Check compatibility</source>
        <translation>בדיקת תאימות</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>פתיחת המחשב  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>צימוד המחשב</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>הפעלת המחשב</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>אפשרויות המחשב</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>שליחת קובץ…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>עיון בקובצי המארח…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>מחשבי משחקים</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>עזרה ותמיכה</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>פורטל לקוחות</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>גרסה %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>משחקי רשת</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>העברות</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 ממתינות</translation>
    </message>
</context>
<context>
    <name>ModernStreamSetup</name>
    <message>
        <source>Automatic</source>
        <translation>אוטומטי</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>לא הוגדר</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>רזולוציה</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>קצב פריימים</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>מקודד</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>קצב סיביות</translation>
    </message>
    <message>
        <source>SAVED PREFERENCES</source>
        <translation>העדפות שמורות</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>הגדרת הזרמה</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>הגדרות שמורות להזרמה הבאה</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>העדפות הזרמה</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>כוונון העדפות  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis Client בודק את חיבור הרשת שלך כדי לקבוע אם פתחות נדרשות חסומות.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>הפעולה עשויה להימשך מספר שניות…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>לא ניתן היה לבצע את בדיקת הרשת, כי אף אחד משרתי בדיקת החיבור של Corvantis Client לא היה נגיש ממחשב זה. יש לבדוק את חיבור האינטרנט או לנסות שוב מאוחר יותר.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>נראה שרשת זו אינה חוסמת את Corvantis Client. אם עדיין יש בעיות חיבור, יש לבדוק את הגדרות חומת האש של המחשב.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>כדי להזרים דרך האינטרנט, יש להתקין את Internet Hosting Tool במחשב המשחקים ולהריץ את Internet Streaming Tester המצורף כדי לבדוק את חיבור האינטרנט של מחשב המשחקים.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>נראה שחיבור הרשת הנוכחי של המחשב חוסם את Corvantis Client. ייתכן שהזרמה דרך האינטרנט לא תעבוד כל עוד הוא מחובר לרשת זו.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>הפתחות הבאות נחסמו:</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>למארח אין אישור מוצמד. יש לצמד אותו לפני כיבויו.</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>תגובה לא צפויה מ־Sunshine בעת בקשת הכיבוי.</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>אין גישה ל־Sunshine; ההנחה היא שהמארח כבר לא מקוון. נסגר בעוד 3 שניות...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>זמן בקשת הכיבוי פג. ייתכן שהמארח כבר לא מקוון. נסגר בעוד 3 שניות...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>האימות מול Sunshine נכשל. יש לוודא את פרטי הגישה וההרשאות של המארח.</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>פקודת הכיבוי התקבלה.</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>התחלת כיבוי המערכת נכשלה.</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>זהות המארח השתנתה: הוא כבר אינו מציג את האישור שאיתו צומד. יש לצמד אותו שוב עם PIN, או למחוק אותו.</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>אין אישור מוצמד למארח זה. יש לצמד אותו תחילה.</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>הצימוד בוטל</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>התקן לכידת השמע חסר. התקנה מחדש של GeForce Experience אמורה לפתור שגיאה זו.</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>תשובת המארח גדולה מ־%1 MiB.</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>המארח השיב בהפניה (HTTP %1), שאין מבצעים אותה.</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>צימוד עם %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>כניסה והתחברות</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>שם משתמש</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>סיסמה</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>צימוד באמצעות PIN (קלאסי)</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>התחלת צימוד עם PIN</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>מצב המחשב: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>מקוון</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>לא מקוון</translation>
    </message>
    <message>
        <source>Start Gaming PC</source>
        <translation>הפעלת מחשב המשחקים</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>כיבוי המחשב</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>הצגת כל היישומים</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>שליחת קובץ…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>עיון בקובצי המארח…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>הגדרת תצוגה…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>בדיקת רשת</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>שינוי שם המחשב</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>מחיקת המחשב</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>הצגת פרטים</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>ניהול פרטי גישה</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>צימוד עם שם משתמש/סיסמה</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>כיבוי כפוי של המחשב…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>ניקוי פרטי הגישה השמורים</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>הזהות השתנתה</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>צימוד מחדש עם PIN</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>התנגשות זהות</translation>
    </message>
</context>
<context>
    <name>PcFileDropArea</name>
    <message>
        <source>Drop files or folders to upload</source>
        <translation>יש לשחרר כאן קבצים או תיקיות להעלאה</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>מחשבי משחקים</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>המארח שנבחר אינו זמין עוד.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>גרסת GeForce Experience ב־%1 אינה נתמכת בגרסה זו של Corvantis Client. יש לעדכן את Corvantis Client כדי להזרים מ־%1.</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>בודק את מצב המארח</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>לא מקוון</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>מקוון ומוכן להזרמה</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>מקוון, נדרש צימוד</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>מחשב משחקים</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>לא ניתן להתחבר למחשב שצוין.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>חיבור האינטרנט של מחשב זה חוסם את Corvantis Client. ייתכן שהזרמה דרך האינטרנט לא תעבוד כל עוד הוא מחובר לרשת זו.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>לפתרונות אפשריים יש ללחוץ על כפתור העזרה.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>מחפש מארחים תואמים ברשת המקומית...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>כדי להתחבר למחשב המשחקים, יש ללחוץ על הסמל &apos;+&apos; שלמעלה.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>נא להזין %1 במחשב המארח. חלון זה ייסגר כשהצימוד יושלם.</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>אם במחשב המארח פועל Corvantis, יש לגשת לממשק הרשת של Corvantis כדי להזין את ה־PIN.</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>שגיאה מדומה</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>לא ניתן היה לפתוח את היישומים של %1. יש לנסות שוב; אם הבעיה נמשכת, יש להפעיל מחדש את Corvantis Client.</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>אף מחשב גיימינג לא ענה בכתובת %1.</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>%1 כבר אינו מצומד למחשב זה. יש לצמד אותו שוב כדי לפתוח את היישומים שלו.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>החיבור אל %1 אבד. יש לוודא שהוא דולק ומחובר לרשת, ואז לפתוח אותו שוב.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>מתחבר אל %1…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>עונה כמחשב אחר ברשימה שלך</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>%1 היא הכתובת של %2, שכבר אינו מציג את האישור שאיתו צומד. אם %2 הותקן מחדש, יש לצמד אותו שוב עם PIN מהכרטיס שלו. אם למחשב אחר יש כעת כתובת זו, יש למחוק את הכרטיס של %2 ולהוסיף את הכתובת שוב.</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>כבר אינו עונה עם האישור שלו</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>הצימוד נכשל: שם משתמש או סיסמה שגויים. נא לבדוק את פרטי הגישה ולנסות שוב.</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>הצימוד נכשל (HTTP %1). נא לנסות שוב.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience החזיר שגיאה: %1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>הצימוד נכשל. נא לנסות שוב כשהמארח מוכן.</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>מארח Sunshine זה אינו תומך באימות בשם משתמש/סיסמה. יש להפעיל את &apos;AuthMethod = SQLITE&apos; בתצורת Sunshine של המארח, או להשתמש בצימוד ידני.</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>הצימוד נכשל: לא ניתן היה להגיע למארח. נא לבדוק את חיבור הרשת ולנסות שוב.</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>הצימוד נכשל: Sunshine עדיין עולה. נא להמתין מספר שניות ולנסות שוב.</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation> (שגיאה %1)</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>ה־PIN מהמחשב לא תאם. נא לנסות שוב.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>לא ניתן לצמד כל עוד הפעלה קודמת עדיין פועלת במחשב המארח. יש לצאת מכל משחק פועל או להפעיל מחדש את המחשב המארח, ואז לנסות לצמד שוב.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>הצימוד נכשל. נא לנסות שוב.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>ניסיון צימוד אחר כבר מתבצע.</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>היישום הפועל השתנה. יש לעיין ברשימת היישומים לפני ניסיון חוזר.</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>המשחק הפועל לא הופעל ממחשב זה. יש לצאת מהמשחק ידנית במחשב המארח או להשתמש במכשיר שהפעיל את המשחק במקור.</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>היציאה מהיישום הפועל נכשלה. נא לנסות שוב.</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>בורר הקבצים אינו זמין.</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>בורר הקבצים נכשל: חלון האב אינו זמין.</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>בורר הקבצים נכשל: לא ניתן להאזין לתגובת הפורטל.</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>בורר הקבצים נכשל: %1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>בורר הקבצים נכשל: תגובת פורטל לא תקינה.</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>בורר הקבצים של שולחן העבודה לא הצליח להשלים את הבקשה.</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>בורר הקבצים של שולחן העבודה החזיר יותר מדי קבצים.</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>בורר הקבצים נכשל: לא נבחר קובץ.</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>בורר הקבצים של שולחן העבודה החזיר קובץ לא מקומי. יש לבחור קובץ מקומי או תיקייה מעוגנת.</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>בורר הקבצים של שולחן העבודה החזיר נתיב מקומי לא תקין.</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>אסימון פורטל לא תקין לקבצים שנגררו.</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>אין גישה לקבצים שנגררו: %1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>רשימת קבצים שנגררו לא תקינה.</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>הפורטל החזיר נתיב קובץ לא מקומי.</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>יש להמתין לסיום בקשת הכיבוי הכפוי לפני הפעלת מחשב.</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>מופעל… נותרו 5 דק׳ 30 שנ׳</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>מופעל… נותרו %1 דק׳ %2 שנ׳</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>בקשת ההפעלה התקבלה</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>חשבון צימוד אוטומטי</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>שם משתמש API</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>סיסמת API</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>פרטי גישה ל־Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>שם משתמש ב־Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>סיסמה ל־Corvantis</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>ניסיון חוזר להתחבר ל־Corvantis</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>לא ניתן היה לשמור את פרטי הגישה. כניסה זו יכולה להמשיך, אך יהיה צורך להזין אותם שוב לאחר הפעלה מחדש של הלקוח.</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>הפעלה מרחוק (API)</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>הפעלת הפעלה מרחוק</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>פתיחה אוטומטית של יישומים לאחר צימוד אוטומטי</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>הפעלת מחשב משחקים שמור מציגה התראת &quot;מוכן להתחברות&quot;, כך שמשחקי הרשת אינם נקטעים.</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>רישום אבחון של הפעלה מרחוק (מושחר)</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>הגדרות לכל מארח (מזהה VM, מצב, Bare Metal) מוגדרות אוטומטית על ידי השירות שלך או כלים מתקדמים.</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>הצגת שכבת השימוש היומי כברירת מחדל</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>הצגה אוטומטית של הזמן שנותר במכסה היומית של Corvantis בכל תחילת הזרמה.</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>עדיין ניתן להציג ולהסתיר אותה בכל עת עם Ctrl+Alt+Shift+Y.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>לכידת המצלמה הדחוסה נעצרה. ניסיון חוזר ישתמש בנתיב הלכידה המפוענח.</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>אישור מצלמה לא תקין מהמארח.</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>העלאת המצלמה נכשלה. יש לבדוק את הגדרת המצלמה ואת החיבור במארח ה־Linux.</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>מצלמת המארח בשימוש בהפעלה אחרת.</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>מצלמת המארח אינה זמינה. יש לבדוק את v4l2loopback ואת ההרשאות, ולסגור כל יישום שמחזיק בתבנית המצלמה הישנה.</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>חריגה מקיבולת העלאת המצלמה.</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>העלאת המצלמה נכשלה.</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>הכנת פריים המצלמה בחומרה נכשלה.</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>העלאת המצלמה בחומרה נכשלה.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>קידוד החומרה של המצלמה נכשל.</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>פלט מצלמת חומרה לא תקין.</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>תצורת מצלמת חומרה לא תקינה.</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>ערכות פרמטרים לא תקינות של מצלמת החומרה.</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>מקודד החומרה לא סיפק זרם מצלמה נתמך בתבנית Annex-B.</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>פלט מצלמת החומרה חרג מהתור המוגבל שלו.</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>העברת לוח ההעתקה לא הושלמה. לא נשלחה הדבקה; יש לנסות שוב כשהמארח מוכן.</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>המארח דחה את העברת לוח ההעתקה. לא נשלחה הדבקה.</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>לוח ההעתקה של שולחן העבודה במארח אינו זמין. יש לבדוק את הפעלת שולחן העבודה ולנסות שוב.</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>גישה ישירה ללוח ההעתקה אינה זמינה בהפעלת מארח זו. ניתן לבחור קלט טקסט מסורתי בהגדרות הקלט.</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>העברת לוח ההעתקה בוטלה.</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>העברת לוח ההעתקה דורשת חיבור מארח מצומד ומאובטח.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>הטקסט בלוח ההעתקה אינו תקין או חורג מ־1 MiB.</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>אישור לוח ההעתקה מהמארח אינו תקין. לא נשלחה הדבקה.</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>העברת לוח ההעתקה נכשלה. לא נשלחה הדבקה.</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>אין טקסט בלוח ההעתקה המקומי. להעברת קבצים יש להשתמש בשליחת קובץ.</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>נדרשים פרטי גישה שמורים ל־API של Corvantis כדי לטעון מכסות יומיות.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>רענון המכסות נכשל: חשבון Corvantis לא החזיר מזהה VM.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>רענון המכסות נכשל: %1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>לא ניתן היה להתחיל את העברת לוח ההעתקה. לא נשלחה הדבקה; יש לנסות שוב.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;כן</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;לא</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation>יוצא מ־%1...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>קובצי המארח</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>למעלה</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>רענון</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>שמירה ב:</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>תיקיית יעד מקומית קיימת</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>בחירה…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>בחירת יעד ההורדה</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>התנגשויות מקומיות:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>שמירת שניהם</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>דילוג על קיימים</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>החלפת קיימים</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>מוצג רק אזור ההורדות שהוגדר במארח. Alt+L עורך את היעד המקומי; Alt+D מוריד את הרשומה שנבחרה.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>פתיחה</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>הורדה</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>יותר מדי ניסיונות כניסה כושלים. נא להמתין 24 שעות לפני ניסיון חוזר.</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>פרטי גישה שגויים</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>הוגבל קצב הבקשות. נא לנסות שוב מאוחר יותר.</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>זמן הבקשה פג</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>האימות נכשל</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>האימות נכשל (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>הפעלה מרחוק</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>יש להזין את החשבון כדי להפעיל את מחשב המשחקים</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>שם משתמש או מזהה</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>סיסמה או אסימון סודי</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>שמירת פרטי הגישה לפעם הבאה</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>הפעלה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>RenameHostDialog</name>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>יש להזין את השם החדש של מחשב זה:</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>נא לבחור לפחות קובץ אחד.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Choose local files or folders to upload to %1:</source>
        <translation>בחירת קבצים או תיקיות מקומיים להעלאה אל %1:</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>ניקוי הקבצים שנבחרו</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/path/to/file (אחד בכל שורה)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>עיון…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>בחירת קבצים להעלאה</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>תיקייה…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>בחירת תיקייה להעלאה</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>יש לבחור קבצים או תיקיות, או לגרור אותם אל מחשב מצומד. התיקיות שומרות על המבנה שלהן. Ctrl+Enter מעלה.</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>בחירת קבצים</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>למעלה</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>הוספת תיקייה זו</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ניקוי</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>הוספת הנבחרים</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>נבחר: קובץ אחד</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>נבחרו: %1 קבצים</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>נעשה שימוש בפענוח תוכנה עקב בחירתך לכפות AV1 ללא תמיכת GPU. הדבר עלול לפגוע בביצועי ההזרמה.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>תוכנת המארח או ה־GPU שלך אינם תומכים בקידוד AV1.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>נעשה שימוש בפענוח תוכנה עקב בחירתך לכפות HEVC ללא תמיכת GPU. הדבר עלול לפגוע בביצועי ההזרמה.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>המחשב המארח אינו תומך בקידוד HEVC.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>נעשה שימוש בפענוח תוכנה עקב בחירתך לכפות H.264 ללא תמיכת GPU. הדבר עלול לפגוע בביצועי ההזרמה.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>המחשב המארח ומחשב הלקוח אינם תומכים באותם מקודדי וידאו. הדבר עלול לפגוע בביצועי ההזרמה.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>ה־GPU של הלקוח אינו תומך בפענוח H.264. הדבר עלול לפגוע בביצועי ההזרמה.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>HDR אינו נתמך עם המקודד H.264.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>ה־GPU של מחשב זה אינו תומך בפענוח HEVC או AV1 ב־10 סיביות להזרמת HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>המחשב המארח אינו תומך בהזרמת HDR.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>נעשה שימוש בפענוח תוכנה עקב בחירתך לכפות HDR ללא תמיכת GPU. הדבר עלול לפגוע בביצועי ההזרמה.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>ה־GPU של מחשב זה אינו תומך בפענוח AV1 Main10 להזרמת HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>ה־GPU של מחשב זה אינו תומך בפענוח HEVC Main10 להזרמת HDR.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>המחשב המארח ומחשב הלקוח אינם תומכים באותם מקודדי וידאו של HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>המחשב המארח אינו תומך בהזרמת YUV 4:4:4.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>המחשב המארח אינו תומך בהזרמת YUV 4:4:4 עם מקודד הווידאו שנבחר.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>נעשה שימוש בפענוח תוכנה עקב בחירתך לכפות YUV 4:4:4 ללא תמיכת GPU. הדבר עלול לפגוע בביצועי ההזרמה.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>ה־GPU של מחשב זה אינו תומך בפענוח YUV 4:4:4 עם מקודד הווידאו שנבחר.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>הגדרת הצליל ההיקפי שבחרת אינה נתמכת בהתקן השמע הנוכחי.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>פתיחת התקן השמע נכשלה. השמע לא יהיה זמין בהפעלה זו.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>גרסת GeForce Experience ב־%1 אינה נתמכת בגרסה זו של Corvantis Client. יש לעדכן את Corvantis Client כדי להזרים מ־%1.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>בחירתך להפעיל מצב עכבר לשולחן עבודה מרוחק עלולה לגרום לבעיות במשחקים.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>בחירתך בהגדרות לכפות פענוח תוכנה עלולה לפגוע בביצועי ההזרמה.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>להזרמה ב־4K נדרש GeForce Experience 3.0 ומעלה.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>לבקר משחק מחובר אין מיפוי והוא לא יהיה שמיש. לפתרון יש לבקר בדף העזרה.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>ה־GPU של המחשב המארח אינו תומך בהזרמת וידאו ברזולוציות מעל 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>רזולוציות וידאו מעל 4K אינן נתמכות במקודד H.264.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>בחירת המקודד והגדרת כפיית פענוח החומרה אינן תואמות. ה־GPU של מחשב זה אינו תומך בפענוח המקודד שבחרת.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>לא ניתן למלא את בחירתך לכפות פענוח חומרה, כי ה־GPU של מחשב זה אינו תומך בפענוח חומרה.</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>הצג המקומי שנבחר השתנה או שאינו זמין. יש להתחיל שוב בצג שבו רוצים להשתמש.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>לא התקבל וידאו מהמארח.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>יש לבדוק את חומת האש ואת כללי העברת הפתחות עבור הפתחות: %1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>חיבור הרשת שלך אינו מתפקד היטב. יש להוריד את הגדרת קצב הסיביות של הווידאו או לנסות חיבור מהיר יותר.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>משהו השתבש במחשב המארח בעת התחלת ההזרמה.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>יש לוודא שאין תוכן מוגן DRM פתוח במחשב המארח. אפשר גם לנסות להפעיל מחדש את המחשב המארח.</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>המחשב המארח דיווח על שגיאת קידוד וידאו חמורה.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>אפשר לנסות להשבית את מצב HDR, לשנות את רזולוציית ההזרמה או לשנות את רזולוציית התצוגה של המחשב המארח.</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>החיבור נותק</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>קוד שגיאה: %1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>חיבור איטי למחשב
יש להוריד את קצב הסיביות</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>חיבור חלש למחשב</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>הצג המקומי השתנה במהלך ההפעלה. יש להתחיל את ההזרמה שוב בצג שבחרת.</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>ממתין לסיום אתחול ה־VM (ניסיון %1)</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>ה־VM פועל, אך שירות ההזרמה (Corvantis Host) שבתוכו אינו מגיב. יש לפתוח את מסוף ה־VM, לוודא ש־Corvantis Host מותקן ופועל באורח, ולנסות שוב.</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>המארח החזיר שגיאה: %1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>לא ניתן לאתחל את מפענח הווידאו. נא לבדוק את הגדרות ההזרמה ולנסות שוב.</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>Vulkan נכשל ואין מעבד HDR תואם זמין. יש להתחבר מחדש עם תבנית וידאו נתמכת.</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>חלון המפענח נפתח בצג אחר. יש לנסות שוב את הגדרת התצוגה בצג שבחרת.</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>מצב עכבר בבקר פעיל
לחיצה ארוכה על Start לביטול</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>הצג שנבחר או המצב המקורי שלו השתנו. יש לנסות שוב את הגדרת התצוגה בצג שבו רוצים להשתמש.</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>הצג המקומי השתנה לפני שחלון ההזרמה נפתח. יש להתחיל שוב בצג שבחרת.</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>הצג שנבחר השתנה בזמן יצירת חלון ההזרמה. יש לנסות שוב בצג שבחרת.</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>לא ניתן לפתוח במסך מלא בצג שנבחר: %1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>מנהל החלונות מיקם את ההזרמה בצג אחר. יש לנסות שוב בצג שנבחר; ב־Wayland יש להשתמש במסך מלא או בכלל מיקום חלונות של המרכיב.</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>המיקרופון מושתק</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>המשא ומתן על לוח ההעתקה הישיר נכשל. יש להתחבר מחדש לפני שמנסים שוב.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>הטקסט בלוח ההעתקה אינו תקין או חורג מ־1 MiB. לתוכן גדול יותר יש להשתמש בשליחת קובץ.</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>לוח ההעתקה נשלח אל המארח…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>העברת לוח העתקה כבר מתבצעת.</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>המצלמה פועלת - Ctrl+Alt+Shift+B: כיבוי</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>לוח ההעתקה של המארח מוכן. ההדבקה האוטומטית בוטלה לאחר קלט או שינוי מיקוד; יש להשתמש בפעולת ההדבקה של היישום.</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>לוח ההעתקה של המארח מוכן.</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>לוח ההעתקה של המארח מוכן, אך לא ניתן היה לשלוח את מקשי ההדבקה. יש להשתמש בפעולת ההדבקה של היישום.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Corvantis Client cannot open its window: no X11 or Wayland session and no DRM display device was found. Start it in a desktop session, or use one of the command-line actions that need no window (see --help).</source>
        <translation>Corvantis Client אינו יכול לפתוח את החלון שלו: לא נמצאה הפעלת X11 או Wayland ולא נמצא התקן תצוגה DRM. יש להפעיל אותו בהפעלת שולחן עבודה, או להשתמש באחת מפעולות שורת הפקודה שאינן דורשות חלון (פרטים ב־--help).</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>ממשיך את %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>מפעיל את %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>הפעלת %1 נכשלה: שגיאה %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>יש לבדוק את חומת האש ואת כללי העברת הפתחות עבור הפתחות: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>חיבור האינטרנט של מחשב זה חוסם את Corvantis Client. ייתכן שהזרמה דרך האינטרנט לא תעבוד כל עוד הוא מחובר לרשת זו.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>טיפ:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>יש ללחוץ %1 כדי לנתק את ההפעלה</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>מסך הלקוח השתנה במהלך ההגדרה. יש להתחיל את ההזרמה שוב כדי להתאים למסך החדש.</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>יש להתחיל הזרמה עם העברת ג׳ויסטיק/הגה מופעלת כדי לאסוף אבחון התקנים.</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>תיקיית המסמכים אינה זמינה.</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>לא ניתן ליצור את דוח האבחון.</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>לא ניתן לסיים את דוח האבחון.</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>האבחון נשמר: %1</translation>
    </message>
</context>
<context>
    <name>SunshineCredentialsDialog</name>
    <message>
        <source>Sunshine Credentials – %1</source>
        <translation>פרטי גישה ל־Sunshine – %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>פרטי גישה ל־Sunshine</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>יש להזין את פרטי הגישה לממשק הרשת של Sunshine עבור מארח זה</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>שם משתמש</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>סיסמה</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>שמירת פרטי הגישה לפעם הבאה</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>שמירה וניסיון חוזר</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>SystemProperties</name>
    <message>
        <source>Display %1</source>
        <translation>תצוגה %1</translation>
    </message>
</context>
<context>
    <name>TransfersDialog</name>
    <message>
        <source>File transfers</source>
        <translation>העברות קבצים</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>בתור</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>מתכנן תיקייה</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>בהכנה</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>נשלח</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>מתקבל</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>שומר / מאמת</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>מבטל</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>בוטל</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>מושהה</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>נקטע — ניתן להמשך</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>נכשל</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>ההשלמה לא אושרה</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>הושלם</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>ממתין לסקירה</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>דולג</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>נותרו כ־%1 שנ׳</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>%1 העברות ממתינות. סגירת חלונית זו משאירה אותן פועלות.</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>ניתן להמשיך %1 העברות. יש לבדוק את ההודעה של כל העברה ולשחזר גישה לקובץ או לתיקייה במידת הצורך; חלות מגבלות השמירה של המארח.</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>ההעברות והתוצאות נשמרות גם לאחר הפעלה מחדש של הלקוח, עד לניקוי שלהן.</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>התנגשויות העלאה:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>שמירת שניהם</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>דילוג על קיימים</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>החלפת קיימים</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>רוחב פס…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>אישור ההעברות שנסקרו</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>המשך הכול</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>השהיית הכול</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>ביטול הממתינות</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>ניסיון חוזר לכושלות</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>ניקוי שהסתיימו</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>ניקוי ההיסטוריה…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>יעד: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>המשך</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>השהיה</translation>
    </message>
    <message>
        <source>Locate destination…</source>
        <translation>איתור היעד…</translation>
    </message>
    <message>
        <source>Locate source…</source>
        <translation>איתור המקור…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>ניסיון חוזר להעלאה (עלול ליצור עותק נוסף)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ניסיון חוזר</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>אין עדיין העברות</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>יש לפתוח את &apos;קבצים&apos; במחשב מצומד כדי לשלוח קבצים או לעיין בקובצי המארח. היסטוריית ההעברות תופיע כאן.</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>להוספת קבצים יש להשתמש ב&apos;שליחת קובץ…&apos; במחשב מצומד.</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>לנקות את היסטוריית ההעברות?</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>הסרת כל הרשומות הלא פעילות, כולל העברות שנכשלו, בוטלו, הושהו או נקטעו. עבודה מושהית שהוסרה לא תימשך. העברות פעילות ובתור ממשיכות, וקבצים שהושלמו נשמרים. נתוני שחזור שלא ניתן לנקות בבטחה נשארים מוגנים; נתוני מארח שמורים פגים כרגיל.</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>רוחב פס להעברה</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>מגבלת מטען ב־KiB/s (0 = ללא הגבלה). השינויים חלים על העברות פעילות.</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>הפחתה בזמן הזרמה</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>איתור היעד המקורי</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>איתור המקור המקורי</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>יש לבחור שוב את תיקיית היעד המקורית אם הרשאת הפורטל שלה פגה. יש לשמור על קובצי השחזור המוסתרים שבה. ההמשך בודק את בעלות התיקייה ואת התוכן השמור; תיקייה אחרת אינה יכולה לקבל הורדה שלא הסתיימה.</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>יש לבחור שוב את הקובץ המקורי אם הרשאת הפורטל שלו פגה, או להזין את הנתיב המקומי החדש שלו. ההמשך מאמת את תוכנו לפני השליחה.</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>תיקיית היעד המקורית</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>נתיב המקור המקומי</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>עיון…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>איתור יעד ההורדה</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>איתור תיקיית המקור</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>איתור קובץ המקור</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>עדכון שורש המקור עבור כל התיקייה המושהית הזו</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>עדכון זמין ל־Corvantis Client: גרסה %1</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>פתיחה בדפדפן</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>Corvantis Client לא הצליח לפתוח דפדפן אינטרנט במחשב זה. יש לפתוח כתובת זו בדפדפן באופן ידני:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>העתקת הכתובת</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>שעות שפל</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>שעות שיא</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>קוצב זמן השימוש אינו זמין.</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>תוכנית השימוש אינה זמינה. יש לבצע אימות דרך הפעלה מרחוק כדי להוריד את לוח הזמנים של היום.</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>מעקב השימוש מושהה.</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>ההפעלה מסתיימת. אפשר להאריך באמצעות קרדיטים</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>מחוץ לחלון ההקצאה (EST)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>הבא: %1 ב־%2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>פעיל</translation>
    </message>
    <message>
        <source>Remaining: %1 (%2 s)</source>
        <translation>נותר: %1 (%2 שנ׳)</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>הזמן שנותר אינו זמין</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>מגבלה כוללת: %1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>מגבלה כוללת: --</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>מביא נתוני מכסה יומית...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>ניסיון חוזר להביא את המכסה בעוד %1 שניות...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>קרדיט שנותר: %1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>אזהרת קרדיט: נותרו פחות מ־%1 קרדיטים.</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>השעה הנוכחית (EST): %1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>טעינת מכסות השעות נכשלה. נא לרענן.</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>מרענן את פרטי הגישה ל־Corvantis…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>שירות Corvantis דחה שוב את בקשת המכסה היומית לאחר הכניסה.</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>בתגובת התוכנית חסר אובייקט JSON</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>בתגובת התוכנית חסרות הגדרות חלונות</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>נקודת הקצה של התוכנית לא החזירה חלונות שמישים</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>שעות שפל (ברירת מחדל)</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>שעות שיא (ברירת מחדל)</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>תוכנית שימוש ברירת מחדל</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>בתגובת התוכנית יש יותר מדי חלונות</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>המכונה הווירטואלית נעצרה</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>מכבה את המכונה הווירטואלית</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>ה־VM מוכן להתחברות</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>מכין את המכונה הווירטואלית</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>%1 נעצר. אם ה־GPU של AMD הועבר אליו, עצירת ה־VM אינה מחזירה אותו ליישומי המארח. יש לכבות את המארח, לוודא שהחשמל כבוי, להמתין שש דקות ואז להפעיל מצב Gaming/Bare Metal לפני שימוש ביישומי GPU של המארח.</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>מבקש כיבוי מיידי של %1 וממתין לאישור.</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>מבקש כיבוי מסודר של %1 וממתין שמערכת ההפעלה שלו תיכבה.</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>העברת ה־GPU פעילה ושירות Corvantis Host באורח נגיש. יש לבחור שולחן עבודה או יישום כשרוצים להתחבר.</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>בודק את הקצאת ה־GPU וממתין ל־Corvantis Host בתוך ה־VM. המארח עשוי להתנתק לרגע במהלך הכנת ה־GPU. הפעולה עשויה להימשך עד ארבע דקות.</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>הכנת ה־VM אינה מתחילה הזרמה. בוחרים שולחן עבודה או יישום לאחר שהוא מוכן.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>סיום</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>הפסקת ההמתנה</translation>
    </message>
</context>
<context>
    <name>VmTransitionManager</name>
    <message>
        <source>The selected VM did not confirm shutdown within 240 seconds. Check its status before trying again.</source>
        <translation>ה־VM שנבחר לא אישר כיבוי תוך 240 שניות. יש לבדוק את מצבו לפני ניסיון חוזר.</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>ה־VM לא היה מוכן תוך 240 שניות. יש לבדוק את הקצאת ה־GPU ואת שירות Corvantis Host בתוך ה־VM. ייתכן שה־VM עדיין עולה.</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>המארח הציג אישור שונה מזה שצומד.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>כתובת המארח אינה ידועה. יש לרענן את המארח ולנסות שוב.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>למארח אין אישור מוצמד. יש לצמד אותו לפני שינוי המצב שלו.</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>כיבוי המארח נכשל: %1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>האימות נכשל. יש לבדוק את פרטי הגישה השמורים של המארח.</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>זהות ה־VM אינה זמינה. יש לרענן את רשימת ה־VM לפני עצירתו.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>למארח אין אישור מוצמד. יש לצמד אותו לפני עצירת VM.</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>מאמת את ה־VM שנבחר לפני הכיבוי...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>ה־VM שנבחר נעלם, הוחלף או שלא ניתן היה לאמת אותו. לא תישלח בקשת עצירה נוספת. יש לרענן את רשימת ה־VM.</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>יש לעדכן את Corvantis Host כדי לתמוך בעצירת VM עם בדיקת זהות.</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>ממתין שמערכת ההפעלה של ה־VM שנבחר תיכבה...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>לא ניתן היה לאמת את מצב החשמל של ה־VM שנבחר. יש לרענן את מצבו לפני עצירתו.</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>תגובת הכיבוי נקטעה — בודק את ה־VM שנבחר...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>עצירת ה־VM נכשלה: %1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>תגובה לא צפויה מהמארח בעת עצירת ה־VM</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>המארח לא אישר את זהות ה־VM שנבחר. יש לרענן את מצבו לפני ניסיון חוזר.</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>ה־VM נעצר. אם ה־GPU של AMD הועבר אליו, חזרה ליישומי GPU של המארח מחייבת כיבוי המארח, אישור שהחשמל כבוי, המתנה של שש דקות ואז הפעלת Gaming/Bare Metal.</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>זהות המארח אינה זמינה. יש לרענן את המארח לפני הכנת VM.</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>זהות ה־VM ומוכנות ה־GPU לא אומתו. יש לרענן את רשימת ה־VM; אם מידע המוכנות עדיין אינו זמין, יש לעדכן את Corvantis Host.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>למארח אין אישור מוצמד. יש לצמד אותו לפני הכנת VM.</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>בודק את מוכנות ה־GPU של ה־VM...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>המארח החזיר תגובת מוכנות VM לא תקינה.</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>זהות המארח השתנתה או שדיווח המוכנות אינו נתמך. יש לרענן את המארח ולעדכן את Corvantis Host.</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>לא ניתן לאמת את מוכנות ה־GPU עבור VM זה. יש לרענן את רשימת ה־VM ולוודא ש־Corvantis Host תומך במוכנות לכל VM.</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>ממתין שהמארח ירענן את מוכנות ה־GPU של VM זה...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>ה־VM שנבחר הוחלף. יש לבחור אותו שוב מרשימת היישומים המרועננת.</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>אין GPU פיזי זמין במארח זה. יש להפעיל מצב Gaming/Bare Metal באמצעות פקדי ההפעלה הקיימים, ואז להכין שוב את ה־VM.</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>מוכן להתחברות — העברת GPU פעילה</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>ה־GPU אינו מוקצה ל־VM זה. יש לבדוק איזה VM מחזיק בו לפני הכנת VM זה.</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>ה־VM דיווח על שגיאה במהלך הכנת ה־GPU.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>מכין העברת GPU...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>ה־GPU הוקצה — ממתין למתווך החיבור של האורח...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>ה־GPU הוקצה — ממתין ל־Corvantis Host בתוך ה־VM...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>בודק בעלות על ה־GPU, ROM, קושחה ותאימות רכיב העזר של ה־VM...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>האימות נכשל במהלך הבדיקה המקדימה של ה־GPU. יש לבדוק את פרטי הגישה השמורים של המארח.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>לא ניתן היה להשלים את הבדיקה המקדימה להפעלת ה־GPU. יש לבדוק את הקישוריות למארח ולהתקין רכיבי תמיכת VM תואמים של Corvantis Host.</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>המארח החזיר תגובת בדיקה מקדימה של GPU לא תקינה.</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>הכנת ה־GPU נחסמה על ידי המארח.</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>זהות ה־VM/המארח השתנתה במהלך הבדיקה המקדימה של ה־GPU. יש לרענן את רשימת ה־VM.</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>הבדיקה המקדימה של ה־GPU עברה. VM פועל זה צריך הפעלה מחדש כדי לחבר את ה־GPU.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>מכין העברת GPU ומפעיל את ה־VM...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>המארח התנתק במהלך ההכנה — ממתין למוכנות ה־VM...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>התבקשה הכנת VM — ממתין להקצאת GPU ול־Corvantis Host...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>תגובת המארח הייתה גדולה מדי.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>לא ניתן היה להשלים את הבדיקה המקדימה להפעלת ה־GPU: %1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>בודק WEBGPU</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>WEBGPU אינו זמין</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>WEBGPU לא נבדק</translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Back</source>
        <translation>חזרה</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>גרסה %1</translation>
    </message>
    <message>
        <source>Join our community on Discord</source>
        <translation>הצטרפות לקהילה שלנו ב־Discord</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>הוספת מחשב משחקים</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>פורטל לקוחות</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>בדיקת חיבור</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>הוספת מחשב</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>עזרה, חשבון וכלים</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>עזרה ותמיכה</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>פורטל לקוחות</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>בדיקת מהירות אינטרנט</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>הקהילה ב־Discord</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>העברות קבצים (%1 ממתינות)</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>העברות קבצים</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>לצאת?</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis Client לא זיהה מפענח וידאו מואץ חומרה שפועל. ביצועי ההזרמה עלולים להיפגע קשות בתצורה זו.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>למידע נוסף על פתרון הבעיה יש ללחוץ על כפתור העזרה.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>האצת חומרה אינה פועלת ב־XWayland. המשך ב־XWayland עלול לגרום לביצועי הזרמה גרועים. אפשר לנסות להריץ עם QT_QPA_PLATFORM=wayland או לעבור ל־X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>למידע נוסף יש ללחוץ על כפתור העזרה.</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>גרסה זו של Corvantis Client אינה מותאמת למחשב שלך. לביצועי הזרמה מיטביים יש להוריד את גרסת &apos;%1&apos; של Corvantis Client.</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>Corvantis Client זיהה בקרי משחק ללא מיפוי:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>למידע על מיפוי בקרי המשחק יש ללחוץ על כפתור העזרה.</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>העברות קבצים: %1 ממתינות — הצגת ההתקדמות</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>העברות קבצים ממתינות לסקירה — פתיחה</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>העברות קבצים: %1 מושהות או שנקטעו — המשך</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>העברות הקבצים הסתיימו — הצגת התוצאות</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>מחשב זה כבר אינו מוכן. יש לבדוק במחשבי המשחקים ולנסות שוב.</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>העברות קבצים: %1 נכשלו — הצגת הסיבה</translation>
    </message>
</context>
</TS>
