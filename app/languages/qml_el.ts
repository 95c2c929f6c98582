<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>Προσθήκη Gaming PC</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>Δώστε όνομα σε αυτόν τον υπολογιστή (προαιρετικό)</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>Κάθε σπουδαίος υπολογιστής αξίζει ένα όνομα. Ποιο είναι το δικό σας; (Εντελώς προαιρετικό)</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>Όνομα Gaming PC (προαιρετικό)</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Εισαγάγετε τη διεύθυνση IP του υπολογιστή host:</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>Διεύθυνση IP του host</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>Προσθήκη IP host</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Συνδεθείτε για να εκκινήσετε και να κάνετε σύζευξη με το Gaming PC σας</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>Αν δεν αλλάξετε το όριο συνεδρίας, το Gaming PC σας τερματίζεται αυτόματα μετά από 2 ώρες. Μπορείτε να επεκτείνετε το όριο έως 12 ώρες στην ιστοσελίδα του λογαριασμού σας.</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>Άνοιγμα σελίδας λογαριασμού</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Όνομα χρήστη ή αναγνωριστικό</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Κωδικός ή μυστικό διακριτικό</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>Χρήση των ίδιων διαπιστευτηρίων για το Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>Διαπιστευτήρια Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>Όνομα χρήστη Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>Κωδικός πρόσβασης Corvantis Host</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>Αποθήκευση διαπιστευτηρίων σε αυτήν τη συσκευή</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Εκκίνηση και σύζευξη</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>Χρήση της IP του host</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>Επιστροφή στην αυτόματη σύζευξη</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Ρυθμίσεις για προχωρημένους</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Αποκωδικοποιητής βίντεο</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Αυτόματα (Συνιστάται)</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Επιβολή αποκωδικοποίησης λογισμικού</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Επιβολή αποκωδικοποίησης υλικού</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Codec βίντεο</translation>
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
        <translation>AV1 (Πειραματικό)</translation>
    </message>
    <message>
        <source>Enable HDR (Experimental)</source>
        <translation>Ενεργοποίηση HDR (Πειραματικό)</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Η ροή θα υποστηρίζει HDR, αλλά ορισμένα παιχνίδια ίσως απαιτούν οθόνη HDR στον υπολογιστή host για να ενεργοποιηθεί η λειτουργία HDR.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>Η ροή HDR δεν υποστηρίζεται σε αυτόν τον υπολογιστή.</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>Ενεργοποίηση YUV 4:4:4 (Πειραματικό)</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Καλό για ροή επιφάνειας εργασίας και παιχνίδια με πολύ κείμενο, αλλά δεν συνιστάται για γρήγορα παιχνίδια.</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>Ξεκλείδωμα ορίου ρυθμού bit (Πειραματικό)</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>Ξεκλειδώνει εξαιρετικά υψηλούς ρυθμούς bit βίντεο για χρήση με hosts Sunshine. Χρησιμοποιήστε το μόνο για ροή μέσω ενσύρματης σύνδεσης Ethernet LAN.</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Αυτόματη εύρεση υπολογιστών στο τοπικό δίκτυο (Συνιστάται)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Αυτόματος εντοπισμός μπλοκαρισμένων συνδέσεων (Συνιστάται)</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Εμφάνιση στατιστικών απόδοσης κατά τη ροή</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Εμφάνιση πληροφοριών απόδοσης της ροής σε πραγματικό χρόνο κατά τη ροή.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>Μπορείτε να το εναλλάσσετε ανά πάσα στιγμή κατά τη ροή με Ctrl+Alt+Shift+S ή Select+L1+R1+X.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Η επικάλυψη απόδοσης δεν υποστηρίζεται στο Steam Link ή στο Raspberry Pi.</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Unavailable</source>
        <translation>Μη διαθέσιμο</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Συνέχιση παιχνιδιού</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Έξοδος από το παιχνίδι</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>Προετοιμασία VM για σύνδεση GPU</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>Σύνδεση στο VM</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Εκκίνηση παιχνιδιού</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Άμεση εκκίνηση</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Εκκίνηση αυτής της εφαρμογής αμέσως μόλις επιλεγεί ο host, παρακάμπτοντας το πλέγμα επιλογής εφαρμογών.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Απόκρυψη παιχνιδιού</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Απόκρυψη αυτού του παιχνιδιού από το πλέγμα εφαρμογών. Για πρόσβαση στα κρυφά παιχνίδια, κάντε δεξί κλικ στον host και επιλέξτε %1.</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Προβολή όλων των εφαρμογών</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Διακοπή VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Αναγκαστική διακοπή VM</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>Το επιλεγμένο VM δεν είναι πλέον διαθέσιμο ή η ταυτότητά του άλλαξε. Ανανεώστε τη λίστα VM και επιλέξτε το ξανά.</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>Μια λειτουργία VM βρίσκεται ήδη σε εξέλιξη.</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Έτοιμο για σύνδεση — GPU passthrough ενεργό</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>Η κατάσταση του VM δεν είναι διαθέσιμη</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>Η ετοιμότητα της GPU δεν έχει επαληθευτεί</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>Η GPU ανατέθηκε — αναμονή σύνδεσης του guest</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>Απαιτείται προετοιμασία της GPU</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>Το VM δεν είναι έτοιμο για σύνδεση</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>Μη διαθέσιμο όσο το GPU passthrough είναι ενεργό</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>Συνδεδεμένο και έτοιμο για εκκίνηση</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>Το VM εκκινείται</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>Σφάλμα VM</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>Η ετοιμότητα της GPU δεν έχει επαληθευτεί — επιλέξτε για έλεγχο</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>Η GPU ανατέθηκε — αναμονή για το Corvantis Host και τον διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>Το VM εκτελείται χωρίς GPU passthrough — επιλέξτε για προετοιμασία</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>Το VM είναι σταματημένο· αν το επιλέξετε, θα εκκινήσει</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>Μη διαθέσιμο όσο ένα VM κατέχει τη GPU</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>Αναμονή για τη λειτουργία του VM</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>Η εφαρμογή εκτελείται · Έτοιμη για συνέχιση</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>Έτοιμο για εκκίνηση</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>Έτοιμο για συνέχιση · GPU passthrough ενεργό</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>Έτοιμο για σύνδεση · GPU passthrough ενεργό</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>Η GPU ανατέθηκε · Αναμονή για τον guest</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>Το VM είναι σταματημένο</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>Η επιλεγμένη εφαρμογή δεν είναι πλέον διαθέσιμη. Επιλέξτε την ξανά.</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>Η εφαρμογή που εκτελείται άλλαξε. Ελέγξτε τη λίστα εφαρμογών πριν δοκιμάσετε ξανά.</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>Η επιλεγμένη εφαρμογή άλλαξε ή δεν είναι πλέον έτοιμη για εκκίνηση. Επιλέξτε την ξανά.</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Αυτός ο υπολογιστής φαίνεται ότι δεν έχει εφαρμογές ή ορισμένες εφαρμογές είναι κρυφές</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>ΟΛΕΣ ΟΙ ΕΦΑΡΜΟΓΕΣ / ΚΑΙ ΟΙ ΚΡΥΦΕΣ</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>ΟΙ ΕΦΑΡΜΟΓΕΣ ΚΑΙ ΤΑ ΕΙΚΟΝΙΚΑ ΜΗΧΑΝΗΜΑΤΑ ΣΑΣ</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>Εμφανίζονται %1 καταχωρίσεις</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Θέλετε σίγουρα να τερματίσετε το %1; Η πρόοδος που δεν έχει αποθηκευτεί θα χαθεί.</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>Η ενέργεια εφαρμογής δεν είναι διαθέσιμη</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>Αυτή η εφαρμογή δεν είναι VM και δεν μπορεί να εκκινηθεί ως VM.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Υπολογιστής</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>Η ταυτότητα του VM δεν είναι διαθέσιμη. Ανανεώστε τη λίστα VM πριν το σταματήσετε.</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>Δεν είναι δυνατό να ανοίξει το παράθυρο επανεκκίνησης. Ενημερώστε ή επανεγκαταστήστε το Corvantis Client.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Η διεύθυνση του host είναι άγνωστη. Ανανεώστε τον host και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Διακοπή VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Αναγκαστική διακοπή VM</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>Προετοιμασία GPU passthrough</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>Το %1 εκτελείται χωρίς GPU passthrough. Η προετοιμασία θα επανεκκινήσει το VM και μπορεί να διακόψει τη ροή από τον host. Αποθηκεύστε πρώτα την εργασία σας. Συνέχεια;</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>Αναγκαστική διακοπή του %1; Το VM θα απενεργοποιηθεί αμέσως χωρίς κανονικό τερματισμό, σαν να τραβήξατε το καλώδιο ρεύματος. Η μη αποθηκευμένη εργασία θα χαθεί. Συνέχεια;</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>Διακοπή του %1; Η μη αποθηκευμένη εργασία σε αυτό το VM μπορεί να χαθεί.</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>Σφάλμα VM</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>Δεν υπάρχουν αποθηκευμένα διαπιστευτήρια</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>Δεν έχουν αποθηκευτεί διαπιστευτήρια Sunshine για αυτόν τον host. Αποθηκεύστε όνομα χρήστη και κωδικό πρόσβασης από τη Διαχείριση διαπιστευτηρίων στις Ρυθμίσεις και δοκιμάστε ξανά.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>Ρυθμίσεις ήχου</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Διαμόρφωση ήχου</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Στερεοφωνικός</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>Ήχος surround 5.1</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>Ήχος surround 7.1</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Σίγαση ηχείων του υπολογιστή host κατά τη ροή</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Πρέπει να επανεκκινήσετε κάθε παιχνίδι σε εξέλιξη για να εφαρμοστεί αυτή η ρύθμιση</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>Σίγαση ήχου ροής όταν το Corvantis Client δεν είναι το ενεργό παράθυρο</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Θέτει σε σίγαση τον ήχο του Corvantis Client όταν βγαίνετε από τη ροή με Alt+Tab ή κάνετε κλικ σε άλλο παράθυρο.</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>Αυτόματη σύζευξη</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Συνδεθείτε για να εκκινήσετε και να κάνετε σύζευξη με το Gaming PC σας</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Όνομα χρήστη ή αναγνωριστικό</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Κωδικός ή μυστικό διακριτικό</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Αποθήκευση διαπιστευτηρίων για την επόμενη φορά</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Εκκίνηση και σύζευξη</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>AutoPairFlow</name>
    <message>
        <source>Gaming PC</source>
        <translation>Gaming PC</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>Παρουσιάστηκε σφάλμα – δείτε το μήνυμα…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Εισαγάγετε όνομα χρήστη και κωδικό πρόσβασης.</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>Νέα προσπάθεια σύνδεσης στο Corvantis…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>Έλεγχος ταυτότητας API (διαδικτυακός πίνακας ελέγχου)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Διαπιστευτήρια σύζευξης Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Έλεγχος ταυτότητας τερματισμού</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>Τα διαπιστευτήρια αποθηκεύτηκαν για %1</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>Η σύζευξη έγινε, αλλά η αποθήκευση του %1 απέτυχε. Ελέγξτε τις ρυθμίσεις αποθήκευσης διαπιστευτηρίων.</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>Η σύζευξη έληξε ενώ ο host Corvantis ακόμη εκκινούσε. Περιμένετε λίγα δευτερόλεπτα και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>Gaming PC συνδεδεμένο – Σύζευξη σε εξέλιξη…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>Η σύζευξη έγινε, αλλά τα διαπιστευτήρια δεν αποθηκεύτηκαν. Χρησιμοποιήστε τη Διαχείριση διαπιστευτηρίων για νέα προσπάθεια.</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>Απαιτούνται διαπιστευτήρια Corvantis – %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>Απαιτούνται διαπιστευτήρια Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Όνομα χρήστη Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Κωδικός πρόσβασης Corvantis</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>BasicSettingsGroup</name>
    <message>
        <source>Basic Settings</source>
        <translation>Βασικές ρυθμίσεις</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Ανάλυση και FPS</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>Αυτές είναι σταθερές χειροκίνητες τιμές ροής. Οι εντοπισμένες προεπιλογές δείχνουν το μέγεθος pixel κάθε οθόνης· δεν ακολουθούν το παράθυρο. Χρησιμοποιήστε το μενού Ρύθμιση οθόνης του υπολογιστή για αυτόματη αντιστοίχιση στην οθόνη όπου ξεκινάτε μια ροή.</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>Πολύ υψηλές τιμές για τον υπολογιστή ή τη σύνδεσή σας μπορεί να προκαλέσουν καθυστέρηση, τρεμόπαιγμα ή σφάλματα. Η υποστήριξη του αποκωδικοποιητή ελέγχεται στην επιλεγμένη οθόνη όταν ξεκινά η ροή.</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>Εγγενής: %1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>Εγγενής (χωρίς εγκοπή): %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμοσμένη</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>Προσαρμοσμένο (%1 FPS)</translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation>Ρυθμός bit βίντεο:</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>Ρυθμός bit βίντεο: %1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Μειώστε τον ρυθμό bit σε πιο αργές συνδέσεις. Αυξήστε τον για καλύτερη ποιότητα εικόνας.</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>Χρήση προεπιλογής (%1 Mbps)</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Λειτουργία προβολής</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Η πλήρης οθόνη προσφέρει συνήθως την καλύτερη απόδοση, αλλά το παράθυρο χωρίς περίγραμμα ίσως λειτουργεί καλύτερα με λειτουργίες όπως τα macOS Spaces, το Alt+Tab, εργαλεία στιγμιότυπων οθόνης, επικαλύψεις οθόνης κ.λπ.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Παράθυρο χωρίς περίγραμμα</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Σε παράθυρο</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Συνιστάται)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Η απενεργοποίηση του V-Sync επιτρέπει καθυστέρηση απόδοσης κάτω από ένα καρέ, αλλά μπορεί να προκαλέσει ορατό σκίσιμο εικόνας</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Ρυθμός παράδοσης καρέ</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Ο ρυθμός παράδοσης καρέ μειώνει τα μικροκολλήματα καθυστερώντας τα καρέ που φτάνουν πολύ νωρίς</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>Οι προσαρμοσμένες αναλύσεις δεν υποστηρίζονται επίσημα από το GeForce Experience, οπότε δεν θα ορίσει την ανάλυση οθόνης του host. Θα πρέπει να την ορίσετε χειροκίνητα μέσα στο παιχνίδι.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Αναλύσεις που δεν υποστηρίζονται από τον πελάτη ή τον υπολογιστή host μπορεί να προκαλέσουν σφάλματα ροής.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Εισαγάγετε προσαρμοσμένη ανάλυση:</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Εισαγάγετε προσαρμοσμένο ρυθμό καρέ:</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>Παιχνίδια web</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>Σύνδεση στο Gaming PC</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Απόρριψη</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>Αναγκαστικός τερματισμός αυτού του Gaming PC (απαιτείται επιβεβαίωση).</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>Απόρριψη αυτής της ειδοποίησης.</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>Απομένουν %1λ %2δ</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>Εκκίνηση στο παρασκήνιο</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>Προετοιμασία εκκίνησης του %1…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>Αυτός ο υπολογιστής αφαιρέθηκε. Επιλέξτε έναν υπολογιστή για να ξεκινήσετε ξανά.</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>Το %1 είναι έτοιμο για σύνδεση. Ολοκληρώστε το παιχνίδι σας όποτε θέλετε.</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>Το %1 δεν είναι πλέον συνδεδεμένο. Επιστρέψτε στα Gaming PC για να ελέγξετε την κατάστασή του.</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>Το %1 είναι συνδεδεμένο, αλλά η έκδοση του διακομιστή ροής του δεν υποστηρίζεται.</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>Το %1 εκκινείται — παίξτε ένα παιχνίδι web όσο περιμένετε.</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>Εισαγάγετε τον λογαριασμό ενεργοποίησης για να εκκινήσετε το %1.</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>Το %1 αποκρίνεται. Έλεγχος της υπηρεσίας ροής…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>Η παρακολούθηση εκκίνησης σταμάτησε. Ελέγξτε την κατάσταση του υπολογιστή πριν συνδεθείτε.</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>Προετοιμασία αναγκαστικού τερματισμού για %1…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>Η υπηρεσία ροής δεν είναι ακόμη έτοιμη. Ελέγξτε τον υπολογιστή και δοκιμάστε ξανά.</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>Κάμερα ανενεργή.</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>Η επιλεγμένη κάμερα δεν είναι διαθέσιμη. Επιλέξτε κάμερα στις Ρυθμίσεις.</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>Δεν βρέθηκε τοπική κάμερα.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Εκκίνηση κάμερας…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>Αυτή η κάμερα δεν παρέχει την επιλεγμένη ανάλυση/ρυθμό καρέ. Επιλέξτε μια υποστηριζόμενη λειτουργία.</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>Η πρόσβαση στην κάμερα απέτυχε. Ελέγξτε τα δικαιώματα και αν τη χρησιμοποιεί άλλη εφαρμογή.</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>Η κάμερα αποσυνδέθηκε ή η πρόσβαση ανακλήθηκε.</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>Η κάμερα δεν είναι διαθέσιμη. Ενεργοποιήστε το camera passthrough στον Linux Host και συνδεθείτε ξανά.</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>Αυτός ο Host δεν προσφέρει την επιλεγμένη λειτουργία κάμερας.</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 Αλλαγή μεταφοράς κάμερας…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>Κάμερα ΕΝΕΡΓΗ - %1x%2, έως %3 FPS · %4 - Ctrl+Alt+Shift+B: απενεργοποίηση</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>Η λήψη ή η αποστολή της κάμερας σταμάτησε να προχωρά.</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>Δεν ήταν δυνατή η διαμόρφωση της συνεδρίας κάμερας.</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Προεπιλεγμένη κάμερα</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>Η λήψη της κάμερας δεν ικανοποιεί την επιλεγμένη ανάλυση ή μορφή.</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>Το καρέ της κάμερας υπερβαίνει το όριο της επιλεγμένης λειτουργίας.</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>Η κωδικοποίηση της κάμερας απέτυχε.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Η κωδικοποίηση υλικού της κάμερας απέτυχε.</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>Μη αναμενόμενη έξοδος κωδικοποιητή κάμερας.</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση της συμπιεσμένης κάμερας.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>Camera passthrough (Linux Host)</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>Αποθηκευμένη κάμερα (ανανεώστε για προβολή)</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Προεπιλεγμένη κάμερα</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>Ανανέωση καμερών</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>Κατά τη ροή, πατήστε Ctrl+Alt+Shift+B για να ενεργοποιήσετε ή να απενεργοποιήσετε την κάμερα. Σε κάθε συνεδρία ξεκινά απενεργοποιημένη. Απαιτεί Qt 6.4+ Multimedia και διαμορφωμένη εικονική κάμερα στον Linux Host. Χρησιμοποιεί τη ροή H.264/H.265 της κάμερας όταν είναι διαθέσιμη, αλλιώς H.264 υλικού και έπειτα JPEG για συμβατότητα. Η κατάσταση της κάμερας δείχνει την επιλεγμένη διαδρομή. Οι υψηλότερες λειτουργίες απαιτούν κατάλληλες δυνατότητες κάμερας και επαρκή διεκπεραιωτική ικανότητα σε πελάτη, Host και δίκτυο.</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>Ανάλυση και ρυθμός καρέ κάμερας</translation>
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
        <translation>Μη διαθέσιμο</translation>
    </message>
    <message>
        <source>The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.</source>
        <translation>Ο host πρέπει να τερματιστεί πριν εκκινήσετε αυτήν την εφαρμογή σε λειτουργία bare-metal. Μετά τον τερματισμό, περιμένετε 6 λεπτά πριν εκκινήσετε ξανά τον host Bare Metal.</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Συνέχιση παιχνιδιού</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Έξοδος από το παιχνίδι</translation>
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
        <translation>Αποτυχία σύνδεσης με %1</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>Ο υπολογιστής %1 δεν έχει συζευχθεί. Ανοίξτε το Corvantis Client για σύζευξη πριν ανακτήσετε τη λίστα παιχνιδιών.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Δημιουργία σύνδεσης με τον υπολογιστή...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Σύζευξη... Εισαγάγετε &apos;%1&apos; στο %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Η σύζευξη ολοκληρώθηκε με επιτυχία</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>Το %1 είναι ήδη συζευγμένο</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>Το %1, το PC στη διεύθυνση %2, συζεύχθηκε ως ξεχωριστό PC: είναι άλλο PC από το %3, το οποίο έμεινε ως είχε. Αν το %3 δεν υπάρχει πλέον, διαγράψτε το στο Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Δημιουργία σύνδεσης με τον υπολογιστή...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Τερματισμός εφαρμογής...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>Δεν βρέθηκε η εφαρμογή %1</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Δημιουργία σύνδεσης με τον υπολογιστή...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Φόρτωση λίστας εφαρμογών...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Θέλετε σίγουρα να τερματίσετε το %1; Η πρόοδος που δεν έχει αποθηκευτεί θα χαθεί.</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>Ο υπολογιστής %1 δεν έχει συζευχθεί. Ανοίξτε το Corvantis Client για σύζευξη πριν από τη ροή.</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Ο τερματισμός της εφαρμογής απέτυχε, αιτία: %1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>Η ταυτότητα του %1 άλλαξε: δεν παρουσιάζει πλέον το πιστοποιητικό με το οποίο έγινε η σύζευξη. Αν επανεγκαταστάθηκε, κάντε ξανά σύζευξη με &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; και εισαγάγετε αυτό το PIN στον host· διαφορετικά, διαγράψτε τον στο Corvantis Client.</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>Το %1 δεν απαντά στη διεύθυνση %2: το PC εκεί είναι το %3, άλλο PC της λίστας σας. Αν το %1 δεν υπάρχει πλέον, διαγράψτε το στο Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>Το %1 απαντά πλέον με ένα αναγνωριστικό που δεν μπορεί να ονομάσει όσα κρατά αυτό το πρόγραμμα-πελάτης για αυτό, οπότε η εγγραφή του έμεινε ως είχε.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>Το PC στη διεύθυνση %1 απαντά με την ταυτότητα του %2, άλλου PC της λίστας σας, οπότε δεν προστέθηκε και το %2 έμεινε ως είχε. Κάθε PC χρειάζεται τη δική του ταυτότητα: ελέγξτε το λογισμικό του host στο PC στη διεύθυνση %1 και έπειτα κάντε ξανά σύζευξη.</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>Το %1 απαντά πλέον με την ταυτότητα του %2, άλλου PC της λίστας σας, οπότε και οι δύο εγγραφές έμειναν ως είχαν. Κάθε PC χρειάζεται τη δική του ταυτότητα: ελέγξτε το λογισμικό του host στο %1 και έπειτα κάντε ξανά σύζευξη.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>Το PC στη διεύθυνση %1 απαντά με την ταυτότητα του %2, αλλά είναι άλλο PC, οπότε δεν έγινε καμία σύζευξη με αυτό και το %2 έμεινε ως είχε. Κάθε PC χρειάζεται τη δική του ταυτότητα: ελέγξτε το λογισμικό του host στο PC στη διεύθυνση %1 και έπειτα κάντε ξανά σύζευξη.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Συνδεδεμένο</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Συζευγμένο</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Μη συζευγμένο</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Όνομα: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Κατάσταση: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Ενεργή διεύθυνση: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Τοπική διεύθυνση: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Απομακρυσμένη διεύθυνση: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>Διεύθυνση IPv6: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Χειροκίνητη διεύθυνση: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>Διεύθυνση MAC: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Κατάσταση σύζευξης: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID παιχνιδιού σε εκτέλεση: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>Θύρα HTTPS: %1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>Δεν είναι δυνατή η έναρξη τερματισμού του συστήματος.</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>Μη έγκυρη επιλογή υπολογιστή.</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>Αυτός ο υπολογιστής είναι εκτός σύνδεσης.</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>Ο τερματισμός host δεν υποστηρίζεται για αυτόν τον υπολογιστή.</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>Δεν υπάρχει προσβάσιμη διεύθυνση για αυτόν τον υπολογιστή.</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>Λείπει το πιστοποιητικό του host. Κάντε πρώτα σύζευξη με αυτόν τον υπολογιστή και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>Ο τερματισμός host απαιτεί αποθηκευμένα διαπιστευτήρια Sunshine για αυτόν τον υπολογιστή. Αποθηκεύστε τα μέσω της Διαχείρισης διαπιστευτηρίων και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>Ο τερματισμός δεν επιβεβαιώθηκε: το %1 δεν απάντησε. Ίσως είναι ήδη κλειστό ή μη προσβάσιμο από αυτό το δίκτυο.</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Η ταυτότητα άλλαξε</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Διένεξη ταυτότητας</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Username</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Αποθήκευση…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Εκκαθάριση</translation>
    </message>
</context>
<context>
    <name>CustomValueDialog</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Εισαγάγετε έναν ακέραιο αριθμό από %1 έως %2.</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Θέλετε σίγουρα να αφαιρέσετε το &apos;%1&apos;;</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>Αυτός ο υπολογιστής βρίσκεται στη διεύθυνση %1 (%2).</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>Αυτός ο υπολογιστής δεν είναι πλέον διαθέσιμος. Ακυρώστε και επιλέξτε τον ξανά.</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>Επιλέξτε ρύθμιση οθόνης για αυτήν τη συσκευή πελάτη και αυτόν τον υπολογιστή. Η αυτόματη αντιστοίχιση χρησιμοποιεί την οθόνη όπου ξεκινάτε τη ροή, στα 60 Hz / 60 FPS. Ελέγχεται ξανά πριν από κάθε ροή, ποτέ όσο παίζετε.</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>Αυτή είναι εφαρμογή VM μέσω διακομιστή μεσολάβησης. Για αυτόματη αντιστοίχιση της οθόνης της, κάντε σύζευξη με τη δική της καταχώριση Host του VM και χρησιμοποιήστε εκεί τη Ρύθμιση οθόνης. Η οθόνη του φυσικού Gaming PC δεν θα αλλάξει. Για αυτήν τη σύνδεση, ορίστε χειροκίνητα την οθόνη του guest και την ανάλυση του πελάτη.</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>Δεν ήταν δυνατή η αναγνώριση της τρέχουσας οθόνης με εγγενή λειτουργία pixel. Ελέγξτε τη σύνδεση της οθόνης και δοκιμάστε ξανά το Αυτόματο ή επιλέξτε Χειροκίνητο.</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>Η χειροκίνητη ρύθμιση διατηρεί την ανάλυση και τα FPS από τις Ρυθμίσεις πελάτη. Στον Host, ανοίξτε τις Ρυθμίσεις οθόνης του λειτουργικού συστήματος, επιλέξτε την οθόνη ροής (το VDD στα Windows) και ορίστε την ίδια ανάλυση. Ξεκινήστε με 60 Hz και 60 FPS. Μπορείτε να αλλάξετε αυτήν την επιλογή αργότερα από το μενού Ρύθμιση οθόνης του υπολογιστή.</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>Χρησιμοποιούνται οι χειροκίνητες ρυθμίσεις ροής σας.</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>Έλεγχος του επιλεγμένου υπολογιστή πριν από την εφαρμογή %1 × %2 στα 60 Hz…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>Ο Host δεν υποστηρίζει την ανάλυση %1 × %2 της οθόνης σας στα 60 Hz. Επιλέξτε μια υποστηριζόμενη ανάλυση παρακάτω (πρώτα η πλησιέστερη αναλογία) ή ορίστε και τις δύο πλευρές χειροκίνητα στις Ρυθμίσεις οθόνης και στις Ρυθμίσεις πελάτη.</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>Πελάτης και Host αντιστοιχίστηκαν σε %1 × %2 στα 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>Η οθόνη του πελάτη άλλαξε ενώ εκκρεμούσε το αίτημα προς τον Host. Η λειτουργία του Host ίσως έχει ήδη αλλάξει. Ελέγξτε την ή δοκιμάστε ξανά το Αυτόματο για την οθόνη που εμφανίζεται παραπάνω.</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>Η οθόνη του πελάτη άλλαξε. Η αυτόματη αντιστοίχιση θα χρησιμοποιήσει την οθόνη που εμφανίζεται παραπάνω· δοκιμάστε ξανά για να ελέγξετε τις υποστηριζόμενες λειτουργίες της.</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>Απαιτείται συζευγμένη σύνδεση Host με επαληθευμένο πιστοποιητικό. Κάντε σύζευξη με αυτόν τον υπολογιστή πριν χρησιμοποιήσετε την αυτόματη αντιστοίχιση.</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>Εφαρμογή και επαλήθευση της λειτουργίας οθόνης του Host…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>Έλεγχος υποστηριζόμενων λειτουργιών στην επιλεγμένη οθόνη του Host…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>Η αλλαγή οθόνης δεν επιβεβαιώθηκε. Ίσως έχει ήδη εφαρμοστεί. Ελέγξτε τις ρυθμίσεις οθόνης του Host πριν δοκιμάσετε ξανά ή συνεχίστε με χειροκίνητες ρυθμίσεις πελάτη.</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Αυτός ο Host δεν παρείχε επαληθευμένη λίστα λειτουργιών οθόνης. Ενημερώστε σε Host με υποστήριξη αντιστοίχισης οθόνης ή χρησιμοποιήστε χειροκίνητη ρύθμιση: επιλέξτε την οθόνη ροής στις Ρυθμίσεις οθόνης του Host και ορίστε την ίδια ανάλυση και 60 FPS στις Ρυθμίσεις πελάτη.</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Αυτός ο Host δεν παρείχε συμβατή λίστα λειτουργιών οθόνης. Ενημερώστε τον Host σε έκδοση με υποστήριξη αντιστοίχισης οθόνης ή χρησιμοποιήστε χειροκίνητη ρύθμιση: επιλέξτε την οθόνη ροής στις Ρυθμίσεις οθόνης του Host και ορίστε την ίδια ανάλυση και 60 FPS στις Ρυθμίσεις πελάτη.</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>Η απόκριση οθόνης δεν αντιστοιχούσε στον επιλεγμένο Host. Καμία ροή δεν θα ξεκινήσει αυτόματα.</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>Ο Host δεν μπόρεσε να αντιστοιχίσει αυτήν την οθόνη. Χρησιμοποιήστε χειροκίνητη ρύθμιση ή δοκιμάστε ξανά όταν είναι αδρανής.</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>Ο αυτόματος έλεγχος οθόνης δεν είναι διαθέσιμος. Ρυθμίστε χειροκίνητα την οθόνη του Host και την ανάλυση του πελάτη.</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>Ο Host επέστρεψε ελλιπή στοιχεία ταυτότητας οθόνης. Χρησιμοποιήστε χειροκίνητη ρύθμιση.</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>Ο Host δεν επιβεβαίωσε την ζητούμενη ανάλυση και συχνότητα ανανέωσης. Ελέγξτε χειροκίνητα τις Ρυθμίσεις οθόνης του.</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>Ο Host επέστρεψε μη έγκυρη λίστα λειτουργιών.</translation>
    </message>
    <message>
        <source>%1 × %2 at 60 Hz</source>
        <translation>%1 × %2 στα 60 Hz</translation>
    </message>
</context>
<context>
    <name>DisplayMatchDialog</name>
    <message>
        <source>Display Setup</source>
        <translation>Ρύθμιση οθόνης</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>Οθόνη %1: %2 × %3 εγγενή pixel. Αυτόματη προεπιλογή: 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>Οθόνη %1: η εγγενής λειτουργία pixel δεν είναι διαθέσιμη. Χρησιμοποιήστε χειροκίνητη ρύθμιση ή δοκιμάστε ξανά αφού ελέγξετε τη σύνδεση της οθόνης.</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>Απομνημόνευση για αυτήν την οθόνη και τον υπολογιστή</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>Η οθόνη του Host μπορεί να σβήσει για λίγο. Η ακύρωση τώρα δεν αναιρεί αλλαγή λειτουργίας που έχει ήδη αποδεχτεί ο Host.</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>Αυτόματη αντιστοίχιση (συνιστάται)</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Χειροκίνητη ρύθμιση</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>Χρήση της επιλεγμένης υποστηριζόμενης ανάλυσης</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>Χρήση χειροκίνητων ρυθμίσεων για αυτόν τον υπολογιστή</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>Νέα δοκιμή αυτόματης αντιστοίχισης</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>FileTransferManager</name>
    <message>
        <source>Cannot clear local download state; restore its destination access first.</source>
        <translation>Δεν είναι δυνατή η εκκαθάριση της τοπικής κατάστασης λήψης· αποκαταστήστε πρώτα την πρόσβαση στον προορισμό της.</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>Δεν είναι δυνατή η εκκαθάριση του αποθηκευμένου ιστορικού μεταφορών.</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>Όριο ουράς μεταφορών</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>Δεν υπάρχει ανενεργό ιστορικό για εκκαθάριση. Οι μεταφορές σε εξέλιξη και σε αναμονή διατηρούνται.</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση της πρόθεσης εκκαθάρισης ιστορικού. Αποκαταστήστε την πρόσβαση στον χώρο αποθήκευσης του πελάτη πριν από την εκκαθάριση.</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>Εκκαθαρίστηκαν %1 ανενεργές καταχωρίσεις. Οι μεταφορές σε εξέλιξη και σε αναμονή συνεχίζονται· τα ολοκληρωμένα αρχεία διατηρούνται.</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>Έλεγχος: %1 νέα αρχεία, %2 αντίγραφα «διατήρηση και των δύο», %3 παραλείψεις, %4 αντικαταστάσεις, %5 φάκελοι.</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>Η ταυτότητα ή η σύζευξη του Host άλλαξε. Επιλέξτε ξανά τον σωστό Host.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Ο πελάτης έκλεισε. Οι διατηρημένες συνεδρίες του Host λήγουν αυτόματα.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>Συμπληρώθηκε το όριο της ουράς μεταφορών. Εκκαθαρίστε τις ολοκληρωμένες καταχωρίσεις πριν προσθέσετε άλλες.</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>Ο επιλεγμένος Host δεν είναι διαθέσιμος ή δεν είναι πλέον συζευγμένος.</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>Ο επιλεγμένος Host άλλαξε κατά την παραχώρηση πρόσβασης στα αρχεία. Επιλέξτε τον ξανά.</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>Επιλογή αρχείων</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>Ο Host δεν είναι διαθέσιμος ή δεν είναι συζευγμένος.</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>Ανάγνωση εξουσιοδοτημένου φακέλου του Host…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>Η ταυτότητα του Host άλλαξε· ανανεώστε πριν από τη λήψη.</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>Επιλέξτε έναν υπάρχοντα τοπικό φάκελο προορισμού.</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>%1 καταχωρίσεις. Παραλείφθηκαν %2 μη υποστηριζόμενες καταχωρίσεις.</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>Εμφανίζεται μία σελίδα καταχωρίσεων· πατήστε Επόμενο για συνέχεια.</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>Η ταυτότητα του Host άλλαξε κατά την επιλογή φακέλου.</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>Ο φάκελος είναι ελλιπής ή υπερβαίνει τα όρια· επιλέξτε τα υποστηριζόμενα αρχεία μεμονωμένα.</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>Μη έγκυρο ή μη φορητό manifest φακέλου του Host.</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του πλήρους σχεδίου λήψης. Αποκαταστήστε τον χώρο αποθήκευσης και επανεκκινήστε τον πελάτη.</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>Οι λήψεις φακέλων μπήκαν στην ουρά.</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>Αναμονή για ακύρωση των διατηρημένων δεδομένων του Host…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>Ακυρώθηκε τοπικά. Κάθε μη επιβεβαιωμένη συνεδρία του Host λήγει αυτόματα.</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>Σε παύση πριν από την αποστολή.</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>Νέα προσπάθεια εκκρεμούς ακύρωσης…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>Αναμονή για συνέχιση…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>Αδύνατη η συνέχιση: ο Host δεν είναι διαθέσιμος ή η σύζευξη άλλαξε.</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>Η ταυτότητα του Host άλλαξε· ανανεώστε τα αρχεία του Host.</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>Αδύνατη η επανάληψη: ο Host δεν είναι διαθέσιμος ή η σύζευξη άλλαξε. Επιλέξτε ξανά τον σωστό Host.</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>Η θέση προέλευσης ενημερώθηκε. Η συνέχιση θα επαληθεύσει το αρχικό περιεχόμενο.</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>Η πρόσβαση στον φάκελο ενημερώθηκε. Η συνέχιση επαληθεύει τα αρχεία που είχαν ήδη ξεκινήσει.</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>Η πρόσβαση στον προορισμό ενημερώθηκε. Η συνέχιση επικυρώνει την αρχική προσωρινή αποθήκευση, την κυριότητα του καταλόγου και το περιεχόμενο πριν συνεχίσει.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση της κατάστασης ανάκτησης μεταφορών. Αποκαταστήστε τον τοπικό χώρο αποθήκευσης και τα δικαιώματα και επανεκκινήστε τον πελάτη.</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>Δεν είναι δυνατή η δημιουργία καταλόγου ιστορικού μεταφορών.</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>Δεν είναι δυνατό το κλείδωμα του ιστορικού μεταφορών· ίσως το χρησιμοποιεί άλλος πελάτης.</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του κλειδώματος ιστορικού μεταφορών.</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση της εκκρεμούς εκκαθάρισης ιστορικού.</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>Μη έγκυρη εκκρεμής εκκαθάριση ιστορικού· διατηρήστε τα δεδομένα ανάκτησής της.</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>Μη έγκυρη ταυτότητα εκκαθαρισμένης μεταφοράς.</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>Δεν είναι δυνατή η ανάκτηση του σχεδίου φακέλου.</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>Μη έγκυρο αποθηκευμένο σχέδιο φακέλου.</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>Μη έγκυρη ταυτότητα σχεδίου φακέλου.</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>Δεν είναι δυνατή η επαναφορά του σχεδίου φακέλου.</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>Δεν είναι δυνατή η οριστικοποίηση του ανακτημένου σχεδίου φακέλου.</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>Η αποθηκευμένη ουρά μεταφορών υπερβαίνει το όριό της.</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>Η ακύρωση διακόπηκε. Η συνέχιση επαναλαμβάνει την ακύρωση, όχι την αποστολή.</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>Η ολοκλήρωση της προηγούμενης αποστολής είναι άγνωστη. Ελέγξτε τον προορισμό πριν δοκιμάσετε ξανά.</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>Η μεταφορά επαναφέρθηκε. Συνεχίστε για να ελεγχθεί η πρόσβαση σε Host και προέλευση.</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>Ο φάκελος περιέχει μη υποστηριζόμενα ή δεσμευμένα ονόματα αρχείων.</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>Δεν υποστηρίζονται φάκελοι που περιέχουν συνδέσμους ή ειδικά αρχεία.</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>Ο φάκελος υπερβαίνει το όριο των 4096 στοιχείων, των 32 επιπέδων ή του μήκους διαδρομής.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>Συμπληρώθηκε το όριο της ουράς μεταφορών.</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του πλήρους σχεδίου φακέλου. Δεν στάλθηκαν δεδομένα φακέλου.</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>Δεν είναι δυνατή η ολοκλήρωση της αποθήκευσης του σχεδίου φακέλου.</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>Αυτός ο φάκελος είναι πολύ μεγάλος για να μεταφερθεί μονομιάς: τα %1 στοιχεία του καταλαμβάνουν περισσότερα από τα %2 MiB που μπορεί να καταγράψει ο πελάτης για έναν φάκελο. Μεταφέρετε τους υποφακέλους του έναν έναν.</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>Μια μεταφορά είναι πολύ μεγάλη για να αποθηκευτεί και δεν θα επαναφερθεί μετά από επανεκκίνηση.</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>Ορισμένες αποθηκευμένες μεταφορές δεν ήταν δυνατό να διαβαστούν και δεν εμφανίζονται.</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>Ανακτήθηκε επαληθευμένη τοπική ολοκλήρωση.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Η λήψη ακυρώθηκε.</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>Ο τοπικός φάκελος δημιουργήθηκε.</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>Παραλείφθηκε υπάρχον τοπικό αρχείο.</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>Προετοιμασία αμετάβλητου στιγμιότυπου λήψης στον Host…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>Λήφθηκε και το checksum επαληθεύτηκε.</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>Το στιγμιότυπο λήψης έληξε ή αποδεσμεύτηκε. Ανανεώστε τα αρχεία του Host και επιλέξτε νέα λήψη.</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>Η ταυτότητα του στιγμιότυπου λήψης άλλαξε.</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>Μη έγκυρο τμήμα λήψης.</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>Λήψη επαληθευμένου στιγμιότυπου…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>Η λήψη έχει ήδη ολοκληρωθεί και επαληθευτεί.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Ο πελάτης έκλεισε. Οι διατηρημένες συνεδρίες του Host λήγουν αυτόματα.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Αποστολή…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>Αποστολή σε παλαιότερο Host· η επαλήθευση αποθήκευσης δεν είναι διαθέσιμη.</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>Ο Host αποθηκεύει και επαληθεύει το αρχείο…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>Η μεταφορά έληξε χωρίς πρόοδο δικτύου.</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>Το πιστοποιητικό του Host άλλαξε. Ελέγξτε τον Host και κάντε ξανά σύζευξη.</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>Η απόκριση του Host είναι πολύ μεγάλη.</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>Σε παύση. Η συνέχιση ελέγχει τη θέση λήψης του Host.</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>Ακυρώθηκε τοπικά· η ακύρωση στον Host δεν επαληθεύτηκε.</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>Διακόπηκε τοπικά· η ακύρωση στον Host δεν επαληθεύτηκε. Τα διατηρημένα δεδομένα θα λήξουν.</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>Ακυρώθηκε. Ο Host ίσως έχει ήδη αποθηκεύσει αυτό το αρχείο· ελέγξτε πριν δοκιμάσετε ξανά.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Ακυρώθηκε.</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία της καρφιτσωμένης σύνδεσης Host. Ελέγξτε τη συνδεσιμότητα και τη σύζευξη.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση της κατάστασης ανάκτησης μεταφορών. Αποκαταστήστε τον τοπικό χώρο αποθήκευσης και επανεκκινήστε τον πελάτη πριν συνεχίσετε.</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>Ακυρώθηκε τοπικά. Τα μη επιβεβαιωμένα δεδομένα του Host θα λήξουν.</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>Το αρχείο υπερβαίνει το εύρος του μετρητή byte του πρωτοκόλλου.</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>Έλεγχος διατηρημένης μεταφοράς στον Host…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του επιλεγμένου φακέλου.</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του επιλεγμένου κανονικού αρχείου.</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>Έλεγχος ρυθμίσεων αποστολής του Host…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>Οι αποστολές φακέλων απαιτούν ενημερωμένο Host.</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>Ο Host δεν υποστηρίζει πλέον αυτήν τη συνεδρία μεταφοράς. Ελέγξτε τον προορισμό πριν ξεκινήσετε ξανά.</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>Φάκελος ρυθμισμένος από τον Host (παλαιότερος Host)</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>Προετοιμασία checksum αρχείου…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>Ο Host απέρριψε το αίτημα (%1): %2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>Η αποστολή απέτυχε (HTTP %1): %2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>Ο Host δεν επέστρεψε έγκυρες ρυθμίσεις αποστολής. Ελέγξτε τη σύζευξη και ενημερώστε τον Host.</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>Η μεταφορά αρχείων είναι απενεργοποιημένη στον Host. Ενεργοποιήστε την στο Web UI και κάντε επανεκκίνηση.</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>Το αρχείο υπερβαίνει το όριο μεγέθους αποστολής του Host (%1 MiB).</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>Ο έλεγχος αποστολών και ο χειρισμός διενέξεων απαιτούν ενημερωμένο Host.</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>Μη έγκυρο μέγεθος τμήματος του Host.</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>Αποτυχία ανάγνωσης του αρχείου προέλευσης.</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>Το αρχείο προέλευσης μεγάλωσε κατά την προετοιμασία της αποστολής.</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>Το αρχείο προέλευσης άλλαξε κατά την προετοιμασία της αποστολής. Δοκιμάστε ξανά αφού το αποθηκεύσετε.</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>Το περιεχόμενο της προέλευσης άλλαξε. Επαναφέρετε το αρχικό αρχείο για συνέχιση ή ακυρώστε αυτήν τη μεταφορά και επιλέξτε το ξανά.</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>Έλεγχος: %1. Αναμένεται η έγκρισή σας.</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>Αδύνατος ο έλεγχος της αποστολής: %1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>Η συνεδρία μεταφοράς έληξε ή ο Host επανεκκινήθηκε. Ελέγξτε τον προορισμό πριν δοκιμάσετε ξανά ως νέα αποστολή.</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>Μη έγκυρη απόκριση συνεδρίας μεταφοράς. Συνεχίστε για να ελεγχθεί η κατάσταση του Host.</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>Τα μεταδεδομένα φακέλου του Host δεν αντιστοιχούσαν στο επιλεγμένο στοιχείο.</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>Τα μεταδεδομένα μεταφοράς του Host δεν αντιστοιχούσαν στην προέλευση. Δεν στάλθηκαν άλλα δεδομένα.</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>Ακυρώθηκε· ο Host αφαίρεσε την ημιτελή αποστολή.</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>Παραλείφθηκε υπάρχον αρχείο· δεν έγινε αντικατάσταση.</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>Ο Host δεν επέστρεψε όνομα αποθηκευμένου αρχείου.</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>Ο φάκελος δημιουργήθηκε και καταγράφηκε στον Host.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>Απεστάλη και το checksum επαληθεύτηκε. Η απόδειξη ολοκλήρωσης του Host επιβεβαιώθηκε.</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>Η μεταφορά στον Host είναι %1. Η επανάληψη ξεκινά νέα αποστολή.</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>Μη αναμενόμενη κατάσταση συνεδρίας Host. Συνεχίστε για έλεγχο της κατάστασης.</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>Μη έγκυρη θέση μεταφοράς του Host.</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>Ο Host δεν επιβεβαίωσε το πλήρες τμήμα. Συνεχίστε για έλεγχο της κατάστασης.</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>Επαναφέρετε το αρχικό αρχείο προέλευσης πριν συνεχίσετε.</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>Επαλήθευση της αρχικής προέλευσης πριν από τη συνέχιση…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>Διακόπηκε τοπικά· η ακύρωση στον Host δεν επιβεβαιώθηκε. Η διατηρημένη συνεδρία του θα λήξει.</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>Η μεταφορά διακόπηκε: %1. Η συνέχιση θα ελέγξει πρώτα την κατάσταση του Host.</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>Η προέλευση άλλαξε ή δεν είναι πλέον αναγνώσιμη. Επαναφέρετε το αρχικό αρχείο πριν συνεχίσετε.</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου προέλευσης. Αποκαταστήστε την πρόσβαση πριν συνεχίσετε.</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>Ο Host απέρριψε την αποστολή.</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>Ο Host δεν επιβεβαίωσε πλήρη αποστολή. Ελέγξτε τον προορισμό πριν δοκιμάσετε ξανά.</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>Το checksum του Host δεν ταίριαξε. Ελέγξτε προορισμό και προέλευση πριν δοκιμάσετε ξανά.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>Απεστάλη και το checksum επαληθεύτηκε.</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>Απεστάλη. Ο παλαιότερος Host δεν επαληθεύει το αποθηκευμένο περιεχόμενο· ενημερώστε τον Host για επαλήθευση.</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation> Ο Host ίσως έχει ήδη αποθηκεύσει το αρχείο· ελέγξτε πριν δοκιμάσετε ξανά.</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>η απάντηση του Host δεν ήταν έγκυρη</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>Αυτός ο Host δεν προσφέρει μεταφορά αρχείων. Χρειάζεται το Corvantis Host με τη μεταφορά αρχείων ενεργοποιημένη στο Web UI του.</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>ο Host δεν έδωσε αιτία</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>Παιχνίδια web</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>Παίξτε απλά παιχνίδια εδώ όσο ο υπολογιστής σας εκκινεί ή ολοκληρώνει την ανάκτηση της GPU.</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>Τα παιχνίδια web δεν είναι διαθέσιμα</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>Αναζήτηση του επόμενου παιχνιδιού σας</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>Φόρτωση βιβλιοθήκης παιχνιδιών…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Δοκιμή ξανά</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>ΠΑΙΧΝΙΔΙ WEB</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>Παίξτε</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>Εκτελείται σε αυτήν τη συσκευή</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>Η απόδοση web σταμάτησε. Ανοίξτε ξανά το παιχνίδι για νέα προσπάθεια.</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>Παίξτε ένα παιχνίδι όσο περιμένετε</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>Αυτό το παιχνίδι έχει μη έγκυρη ή κενή διεύθυνση.</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>Η μηχανή ιστού δεν είναι εγκατεστημένη. Επιλέξτε τρόπο εγκατάστασης:</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>Αυτή η έκδοση του Corvantis Client δεν περιλαμβάνει υποστήριξη παιχνιδιών.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Εγκατάσταση...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>Εγκατάσταση μέσω του διαχειριστή πακέτων</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>Εγκατάσταση... (ίσως ζητηθεί κωδικός πρόσβασης)</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Λήψη...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>Λήψη περιβάλλοντος εκτέλεσης (αυτόματα)</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>Λήψη του περιβάλλοντος εκτέλεσης παιχνιδιών...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>Διαθέσιμα παιχνίδια: %1</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ Κλείσιμο παιχνιδιού</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>Δεν ήταν δυνατή η φόρτωση αυτού του παιχνιδιού.</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>Φόρτωση παιχνιδιού…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>Δεν ήταν δυνατή η φόρτωση αυτού του παιχνιδιού</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>Πίσω στα παιχνίδια</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>Αντιστοίχιση χειριστηρίου</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>Ρυθμίσεις χειριστηρίου</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Εναλλαγή κουμπιών A/B και X/Y του χειριστηρίου</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Αλλάζει τη διάταξη κουμπιών των χειριστηρίων σε στυλ Nintendo</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Το χειριστήριο #1 πάντα συνδεδεμένο</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Διατηρεί ένα χειριστήριο πάντα συνδεδεμένο στον host, ακόμη κι αν δεν είναι πραγματικά συνδεδεμένο κανένα χειριστήριο σε αυτόν τον υπολογιστή.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Ενεργοποιήστε αυτήν την επιλογή μόνο όταν μεταδίδετε παιχνίδι που δεν υποστηρίζει σύνδεση χειριστηρίων μετά την εκκίνηση.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>Έλεγχος ποντικιού με χειριστήρια κρατώντας πατημένο το κουμπί &apos;Start&apos;</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>Επεξεργασία εισόδου χειριστηρίου όταν το Corvantis Client είναι στο παρασκήνιο</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Επιτρέπει στο Corvantis Client να λαμβάνει την είσοδο χειριστηρίων ακόμη κι αν δεν είναι το εστιασμένο παράθυρο</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>Προώθηση joystick και τιμονιών (προεπισκόπηση)</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>Τυπική ανάδραση δύναμης joystick/τιμονιού</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>Αντιστοίχιση χωριστών πεταλιών slider σε φρένο και γκάζι</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>Για άξονες πεταλιών DirectInput Slider 0/1: αντιστοιχίζει το Slider 0 στο Linux ABS_BRAKE και το Slider 1 στο Linux ABS_GAS. Ενεργοποιήστε το όταν χωριστά πετάλια PXN εμφανίζονται ως sliders. Ξεκινήστε νέα ροή μετά την αλλαγή αυτής της ρύθμισης.</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>Απαιτεί τον αντίστοιχο Linux Host. Ισχύει από την επόμενη ροή. Αντιστοιχίστε άξονες και κουμπιά μέσα στο παιχνίδι. Η συμβατότητα υλικού δοκιμάζεται ακόμη. Τα παρακάτω διαγνωστικά κρατούν το τελευταίο δείγμα ροής.</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>Διαγνωστικά joystick και τιμονιού</translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation>Εξαγωγή διαγνωστικών συσκευών</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>Web Games</source>
        <translation>Παιχνίδια web</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>Διαλέξτε ένα γρήγορο παιχνίδι — ο υπολογιστής σας συνεχίζει να εκκινεί στο παρασκήνιο.</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>Επίδειξη υψηλών απαιτήσεων GPU</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>Αυτή η επίδειξη WebGL/WebGPU εκτελείται στη GPU αυτού του υπολογιστή. Ίσως απαιτεί GPU υψηλών επιδόσεων και να λειτουργεί κακώς — ή καθόλου — στην τοπική σας συσκευή.</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>Για την καλύτερη εμπειρία, εγκαταστήστε το Corvantis Client στο Gaming PC σας, εκκινήστε εκεί το παιχνίδι web και μεταδώστε το Gaming PC σε αυτήν τη συσκευή.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>Συνέχεια σε αυτήν τη συσκευή</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>Αναγκαστικός τερματισμός αυτού του Gaming PC;</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>Αναγκαστικός τερματισμός PC</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>Αυτή η καταχώριση δεν είναι άμεσος υπολογιστής Bare Metal με έλεγχο ισχύος από τον πάροχο. Δεν στάλθηκε καμία εντολή.</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>Ο επιλεγμένος υπολογιστής αφαιρέθηκε ή άλλαξαν τα στοιχεία ελέγχου ισχύος του. Δεν στάλθηκε καμία εντολή.</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>Υπολογιστής: %1
Διεύθυνση: %2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>Ο αναγκαστικός τερματισμός διακόπτει αμέσως την τροφοδοσία ολόκληρου του Gaming PC Bare Metal, μαζί με όσα VM εκτελούνται. Η μη αποθηκευμένη εργασία θα χαθεί και μπορεί να καταστραφεί το σύστημα αρχείων ή το λειτουργικό σύστημα.</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>Όταν είναι δυνατόν, χρησιμοποιήστε τον κανονικό Τερματισμό PC. Ο αναγκαστικός τερματισμός ίσως χρειαστεί αν η εκκίνηση κολλήσει πριν φορτωθεί το λειτουργικό σύστημα.</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>Εισαγάγετε τον λογαριασμό του πίνακα ελέγχου για αυτόν τον υπολογιστή ώστε να σταλεί ο επιβεβαιωμένος αναγκαστικός τερματισμός. Είναι τα ίδια διαπιστευτήρια που χρησιμοποιούνται για την εκκίνηση του Gaming PC.</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>Αποστολή αναγκαστικού τερματισμού… Αναμονή επιβεβαίωσης από τον πάροχο.</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>Έλεγχος ταυτότητας και έλεγχος του επιλεγμένου υπολογιστή Bare Metal…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>Όνομα χρήστη πίνακα ελέγχου</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>Κωδικός πίνακα ελέγχου</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>Αναγκαστικός τερματισμός</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>Συνέχιση εκκίνησης</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>HardShutdownManager</name>
    <message>
        <source>Invalid PC or secure power-control address. No command was sent.</source>
        <translation>Μη έγκυρος υπολογιστής ή ασφαλής διεύθυνση ελέγχου ισχύος. Δεν στάλθηκε καμία εντολή.</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>Ο αναγκαστικός τερματισμός ακυρώθηκε. Δεν στάλθηκε καμία εντολή. Ο υπολογιστής ίσως ακόμη εκκινεί.</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>Η απόκριση ελέγχου ισχύος ήταν πολύ μεγάλη. Ελέγξτε την κατάσταση ισχύος του υπολογιστή στον πίνακα ελέγχου.</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>σφάλμα δικτύου ή TLS</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>Ο αναγκαστικός τερματισμός δεν επιβεβαιώθηκε (%1). Ο υπολογιστής ίσως τερματιστεί κανονικά. Ελέγξτε τον πίνακα ελέγχου πριν δοκιμάσετε ξανά.</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>Η σύνδεση ελέγχου ισχύος απέτυχε (%1). Ελέγξτε τα διαπιστευτήρια του πίνακα ελέγχου. Δεν στάλθηκε καμία εντολή.</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>Η σύνδεση ελέγχου ισχύος δεν έγινε δεκτή. Δεν στάλθηκε καμία εντολή.</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>Αυτός ο λογαριασμός δεν αντιστοιχεί σε ακριβώς έναν υπολογιστή Bare Metal με την επιλεγμένη διεύθυνση και το ID συστήματος. Δεν στάλθηκε καμία εντολή. Ελέγξτε τη δημόσια διεύθυνση του υπολογιστή και τον λογαριασμό του πίνακα ελέγχου.</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>Το αίτημα αναγκαστικού τερματισμού έγινε δεκτό. Αυτό δεν επιβεβαιώνει ότι ο υπολογιστής είναι κλειστός. Ελέγξτε τον πίνακα ελέγχου πριν τον εκκινήσετε ξανά.</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>Ο πάροχος δεν επιβεβαίωσε τον αναγκαστικό τερματισμό. Ελέγξτε την κατάσταση ισχύος του υπολογιστή στον πίνακα ελέγχου πριν δοκιμάσετε ξανά.</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>Δεν ελήφθη επιβεβαίωση. Ο υπολογιστής ίσως τερματιστεί κανονικά. Ελέγξτε τον πίνακα ελέγχου πριν δοκιμάσετε ξανά.</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>Ο έλεγχος ταυτότητας ελέγχου ισχύος έληξε. Δεν στάλθηκε εντολή αναγκαστικού τερματισμού.</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>Παιχνίδια web</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation> είναι συνδεδεμένο — πατήστε τον υπολογιστή για σύνδεση</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>Ρυθμίσεις host</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Βελτιστοποίηση ρυθμίσεων παιχνιδιού για ροή</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Τερματισμός εφαρμογής στον υπολογιστή host μετά τη λήξη της ροής</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Η εφαρμογή ή το παιχνίδι που μεταδίδετε θα κλείσει όταν τερματίσετε τη ροή. Θα χάσετε κάθε μη αποθηκευμένη πρόοδο!</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>Τερματισμός PC</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>Τερματισμός του %1; Θα τερματιστεί κάθε ενεργή ροή σε αυτόν τον υπολογιστή.</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>Τερματισμός αυτού του υπολογιστή; Θα τερματιστεί κάθε ενεργή ροή.</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>Αποστολή αιτήματος τερματισμού στο %1…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>Αποστολή αιτήματος τερματισμού…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>Τερματισμός</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>Ζητήθηκε τερματισμός</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Η εντολή τερματισμού έγινε δεκτή.</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>Ο τερματισμός δεν επιβεβαιώθηκε</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>Ο τερματισμός απέτυχε</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Αποτυχία έναρξης τερματισμού του συστήματος.</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>Δεν υπάρχει πρόσφατα ενεργός host για τερματισμό</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>Ο τερματισμός host δεν υποστηρίζεται για την ενεργή συνεδρία</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>Ο τερματισμός host απαιτεί αποθηκευμένα διαπιστευτήρια Sunshine για αυτόν τον υπολογιστή. Αποθηκεύστε τα στις ρυθμίσεις host και δοκιμάστε ξανά.</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση των διαπιστευτηρίων Sunshine. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>Η εντολή τερματισμού έγινε δεκτή. Κλείσιμο σε 3 δευτερόλεπτα...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>Αποτυχία έναρξης τερματισμού του συστήματος. Ελέγξτε τα δικαιώματα του host και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>Τερματισμός host</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>Να συνεχίσει να λειτουργεί</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Έξοδος από το Corvantis</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Είστε συνδεδεμένοι στο %1 (%2). Θέλετε να τερματίσετε τον host πριν από την έξοδο από το Corvantis;</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Είστε συνδεδεμένοι στο %1. Θέλετε να τερματίσετε τον host πριν από την έξοδο από το Corvantis;</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Είστε συνδεδεμένοι σε host %1. Θέλετε να τερματίσετε τον host πριν από την έξοδο από το Corvantis;</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Θέλετε να τερματίσετε τον host πριν από την έξοδο από το Corvantis;</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Εισαγάγετε όνομα χρήστη και κωδικό πρόσβασης.</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>Αν ο host παραμείνει σε λειτουργία, ο χρόνος συνεδρίας και η χρέωση συνεχίζονται μέχρι να τερματιστεί.</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>Αποστολή αιτήματος τερματισμού...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>Ενημέρωση διαπιστευτηρίων</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>Τα διαπιστευτήρια Sunshine χρησιμοποιήθηκαν για αυτόν τον τερματισμό, αλλά δεν ήταν δυνατή η αποθήκευσή τους για την επόμενη φορά.</translation>
    </message>
</context>
<context>
    <name>InputSettingsGroup</name>
    <message>
        <source>Automatic</source>
        <translation>Αυτόματα</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Ρυθμίσεις εισόδου</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>Χρήση εγγενούς προχείρου του Host για Ctrl+Alt+Shift+V</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>Συνιστάται για εφαρμογές επιφάνειας εργασίας. Οι παλαιότεροι Hosts χρησιμοποιούν την παλαιά εισαγωγή κειμένου. Απενεργοποιήστε την επιλογή για ρητή χρήση της παλαιάς εισαγωγής κειμένου σε νεότερο Host.</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>Ενέργεια επικόλλησης στον Host</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Ctrl+Shift+V (τερματικά)</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Βελτιστοποίηση ποντικιού για απομακρυσμένη επιφάνεια εργασίας αντί για παιχνίδια</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Επιτρέπει ομαλό έλεγχο του ποντικιού χωρίς δέσμευση του δείκτη του πελάτη. Ιδανικό για απομακρυσμένη επιφάνεια εργασίας, αλλά δεν λειτουργεί στα περισσότερα παιχνίδια.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Μπορείτε να το εναλλάσσετε κατά τη ροή με Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>ΣΗΜΕΙΩΣΗ: Λόγω σφάλματος στο GeForce Experience, αυτή η επιλογή ίσως δεν λειτουργεί σωστά αν ο υπολογιστής host έχει πολλές οθόνες.</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Δέσμευση συντομεύσεων πληκτρολογίου συστήματος</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Επιτρέπει τη δέσμευση συντομεύσεων πληκτρολογίου όλου του συστήματος, όπως το Alt+Tab, που κανονικά θα χειριζόταν το λειτουργικό σύστημα του πελάτη κατά τη ροή.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>ΣΗΜΕΙΩΣΗ: Ορισμένες συντομεύσεις, όπως το Ctrl+Alt+Del στα Windows, δεν μπορούν να υποκλαπούν από καμία εφαρμογή, ούτε από το Corvantis Client.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>σε πλήρη οθόνη</translation>
    </message>
    <message>
        <source>always</source>
        <translation>πάντα</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Χρήση οθόνης αφής ως εικονικής επιφάνειας αφής</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Όταν είναι επιλεγμένο, η οθόνη αφής λειτουργεί σαν επιφάνεια αφής. Όταν δεν είναι, η οθόνη αφής ελέγχει απευθείας τον δείκτη του ποντικιού.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Εναλλαγή αριστερού και δεξιού κουμπιού ποντικιού</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Αντιστροφή κατεύθυνσης κύλισης ποντικιού</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Σε παράθυρο</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>Ρυθμίσεις διεπαφής</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>Θέμα διεπαφής</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Κλασικό</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Μοντέρνο</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>Επανεκκινήστε το Corvantis Client για να εφαρμοστεί το επιλεγμένο θέμα.</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>Το Κλασικό είναι η αρχική διεπαφή. Το Μοντέρνο χρησιμοποιεί τον πίνακα ελέγχου σε ναυτικό μπλε και μέντα. Οι αλλαγές θέματος εφαρμόζονται μετά την επανεκκίνηση.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Αυτόματα</translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation>Λειτουργία προβολής διεπαφής</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Μεγιστοποιημένο</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Εμφάνιση προειδοποιήσεων ποιότητας σύνδεσης</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>Εμφάνιση επιλογής σύζευξης με διαπιστευτήρια στο κλικ υπολογιστή</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>Όταν είναι ενεργό, το κλικ σε μη συζευγμένο υπολογιστή ανοίγει παράθυρο επιλογών για να διαλέξετε PIN ή όνομα χρήστη/κωδικό.</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Εμφάνιση προειδοποιήσεων διαμόρφωσης</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Ενσωμάτωση Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Ενημερώνει την κατάστασή σας στο Discord με το όνομα του παιχνιδιού που μεταδίδετε.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Η οθόνη να παραμένει ενεργή κατά τη ροή</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Αποτρέπει την εκκίνηση της προφύλαξης οθόνης ή την αναστολή της οθόνης κατά τη ροή.</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>Ορισμός τοπικού κωδικού κρυπτογράφησης</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>Δημιουργήστε έναν τοπικό κωδικό κρυπτογράφησης για ασφαλή αποθήκευση των διαπιστευτηρίων API σε αυτήν τη συσκευή. Δεν είναι ο κωδικός του λογαριασμού σας.</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>Εισαγάγετε κωδικό κρυπτογράφησης</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>Επιβεβαίωση κωδικού κρυπτογράφησης</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>Απομνημόνευση σε αυτήν τη συσκευή</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>LocalFileBrowserModel</name>
    <message>
        <source>Directory does not exist: %1</source>
        <translation>Ο κατάλογος δεν υπάρχει: %1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>Σύνδεση και επικοινωνία…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>Διαχείριση διαπιστευτηρίων – %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Διαχείριση διαπιστευτηρίων</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Δεν έχει οριστεί</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Κλειδωμένο</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>Απαιτούνται όνομα χρήστη και κωδικός πρόσβασης.</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>Λείπει το αναγνωριστικό του host.</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>Απαιτείται κωδικός κρυπτογράφησης για την αποθήκευση των διαπιστευτηρίων.</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>Αποτυχία αποθήκευσης διαπιστευτηρίων.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Αποθηκεύτηκε</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>Δεν ήταν δυνατή η εκκαθάριση των διαπιστευτηρίων.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Εκκαθαρίστηκε</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>Έλεγχος ταυτότητας API (διαδικτυακός πίνακας ελέγχου)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Διαπιστευτήρια σύζευξης Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Έλεγχος ταυτότητας τερματισμού</translation>
    </message>
</context>
<context>
    <name>MicrophoneSettingsGroup</name>
    <message>
        <source>System default</source>
        <translation>Προεπιλογή συστήματος</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (λείπει)</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>Μικρόφωνο (Sonobus)</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>Ενεργοποίηση μικροφώνου (Sonobus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>Ισχύει για όλους τους hosts.</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>Διακοπή δοκιμής μικροφώνου</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>Δοκιμή μικροφώνου</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>Δεν ήταν δυνατή η έναρξη της δοκιμής μικροφώνου.</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>Ρυθμίσεις μικροφώνου για προχωρημένους</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>Το Sonobus εκκινήθηκε.</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>Το Sonobus δεν βρέθηκε. Εγκαταστήστε το ή τοποθετήστε το δίπλα στο Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>Ο υπολογιστής ξεκινά — απομένουν %1λ %2δ</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>Προετοιμασία της VM</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>Επαναφορά γραφικών</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>Η εικονική μηχανή σας χρειάζεται αποκλειστική πρόσβαση στην κάρτα γραφικών. </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>Η κάρτα γραφικών επιστρέφει στην επιφάνεια εργασίας. </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>Ο υπολογιστής θα επανεκκινηθεί — αυτό διαρκεί περίπου %1 λεπτά.</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>Προετοιμασία επανεκκίνησης του %1...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>Η επανεκκίνηση έγινε δεκτή — η εφαρμογή θα ξεκινήσει αυτόματα</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>Προετοιμασία επανεκκίνησης...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>Ο υπολογιστής ξεκινά — η εφαρμογή θα ξεκινήσει αυτόματα</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>Η επανεκκίνηση ολοκληρώθηκε — ο υπολογιστής ξεκινά τώρα</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>Αλλαγή λειτουργίας γραφικών — απομένουν %1 λ. %2 δ.</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>Ο υπολογιστής ξεκινά τώρα. Μόλις συνδεθεί ξανά, η εφαρμογή θα ξεκινήσει αυτόματα.</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>Ο υπολογιστής είναι σβηστός και κρυώνει. Αφήστε αυτό το παράθυρο ανοιχτό — το παιχνίδι θα ξεκινήσει αυτόματα.</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>Ακύρωση επανεκκίνησης;</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>Ο υπολογιστής είναι ήδη σβηστός. Αν ακυρώσετε τώρα, θα πρέπει να τον επανεκκινήσετε χειροκίνητα. Είστε σίγουροι;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Cancel Restart</source>
        <translation>Ακύρωση επανεκκίνησης</translation>
    </message>
</context>
<context>
    <name>ModernActivityBar</name>
    <message>
        <source>No active transfers</source>
        <translation>Καμία ενεργή μεταφορά</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 σε εκκρεμότητα</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Αναμονή ελέγχου</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>%1 σε παύση ή διακοπή</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Πρόσφατη δραστηριότητα</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Μεταφορές</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>Προβολή προόδου  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>Προβολή μεταφορών  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 απέτυχαν</translation>
    </message>
</context>
<context>
    <name>ModernAppCard</name>
    <message>
        <source>VIRTUAL MACHINE</source>
        <translation>ΕΙΚΟΝΙΚΟ ΜΗΧΑΝΗΜΑ</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>ΕΠΙΦΑΝΕΙΑ ΕΡΓΑΣΙΑΣ</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>ΕΦΑΡΜΟΓΗ</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Μη διαθέσιμο</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>Προετοιμασία VM</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Συνέχιση</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>Άνοιγμα εφαρμογής</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · Κρυφό</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Περισσότερες ενέργειες για %1</translation>
    </message>
</context>
<context>
    <name>ModernPcCard</name>
    <message>
        <source>CHECKING</source>
        <translation>ΕΛΕΓΧΟΣ</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>ΕΚΤΟΣ ΣΥΝΔΕΣΗΣ</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>ΣΥΜΒΑΤΟΤΗΤΑ</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>ΑΠΑΙΤΕΙΤΑΙ ΣΥΖΕΥΞΗ</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ΣΥΝΔΕΔΕΜΕΝΟ</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>Έλεγχος διαθεσιμότητας αυτού του υπολογιστή</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>Εκτός σύνδεσης · Διαθέσιμες επιλογές ενεργοποίησης και σύνδεσης</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>Η έκδοση του Host δεν υποστηρίζεται από αυτόν τον Client</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>Κάντε σύζευξη με αυτόν τον υπολογιστή για σύνδεση</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>Συζευγμένο και διαθέσιμο · Εκτελείται μια εφαρμογή</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>Συζευγμένο και διαθέσιμο</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>Έλεγχος κατάστασης…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>Πρόβλημα συμβατότητας</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>Απαιτείται σύζευξη</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>Συνδεδεμένο · Συζευγμένο</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>ΤΕΛΕΥΤΑΙΑ ΣΥΝΕΔΡΙΑ: %1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>ΤΕΛΕΥΤΑΙΑ ΣΥΝΕΔΡΙΑ: Συνδέθηκε</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>Δεν έχει καταγραφεί συνεδρία ροής σε αυτήν τη συσκευή</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Περισσότερες ενέργειες για %1</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>ΤΕΛΕΥΤΑΙΟΣ ΥΠΟΛΟΓΙΣΤΗΣ</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>ΤΟ GAMING PC ΣΑΣ</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>Ρύθμιση οθόνης</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Επιλογές υπολογιστή</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Αρχεία</translation>
    </message>
    <message>
        <source>IDENTITY CONFLICT</source>
        <translation>ΣΥΓΚΡΟΥΣΗ ΤΑΥΤΟΤΗΤΑΣ</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Απαντά ως άλλο PC της λίστας σας</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Δεν απαντά πλέον με το πιστοποιητικό του</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>Η ΤΑΥΤΟΤΗΤΑ ΑΛΛΑΞΕ</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>ΟΙ ΥΠΟΛΟΓΙΣΤΕΣ ΣΑΣ</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Αυτόματο</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>Προσθέστε το Gaming PC σας</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>Συνδεθείτε στο Halvenor ή συνδεθείτε στον δικό σας Host.</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ Προσθήκη Gaming PC</translation>
    </message>
</context>
<context>
    <name>ModernPcTile</name>
    <message>
        <source>Checking…</source>
        <translation>Έλεγχος…</translation>
    </message>
    <message>
        <source>Check compatibility</source>
        <translation>Έλεγχος συμβατότητας</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>Άνοιγμα PC  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>Σύζευξη PC</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>Εκκίνηση PC</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Επιλογές υπολογιστή</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Αποστολή αρχείου…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Περιήγηση στα αρχεία του Host…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Gaming PC</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Βοήθεια και υποστήριξη</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Πύλη πελατών</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Έκδοση %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>Παιχνίδια web</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Μεταφορές</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 σε εκκρεμότητα</translation>
    </message>
</context>
<context>
    <name>ModernStreamSetup</name>
    <message>
        <source>Automatic</source>
        <translation>Αυτόματο</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Δεν έχει οριστεί</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Ρυθμός καρέ</translation>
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
        <translation>Ρυθμός bit</translation>
    </message>
    <message>
        <source>SAVED PREFERENCES</source>
        <translation>ΑΠΟΘΗΚΕΥΜΕΝΕΣ ΠΡΟΤΙΜΗΣΕΙΣ</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>Ρύθμιση ροής</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>Αποθηκευμένες ρυθμίσεις για την επόμενη ροή σας</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>Προτιμήσεις ροής</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>Προσαρμογή προτιμήσεων  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Το Corvantis Client ελέγχει τη σύνδεση δικτύου σας για να διαπιστώσει αν μπλοκάρεται κάποια απαιτούμενη θύρα.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Αυτό μπορεί να διαρκέσει λίγα δευτερόλεπτα…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Η δοκιμή δικτύου δεν ήταν δυνατή, επειδή κανένας από τους διακομιστές δοκιμής σύνδεσης του Corvantis Client δεν ήταν προσβάσιμος από αυτόν τον υπολογιστή. Ελέγξτε τη σύνδεση Internet ή δοκιμάστε ξανά αργότερα.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Αυτό το δίκτυο δεν φαίνεται να μπλοκάρει το Corvantis Client. Αν εξακολουθείτε να έχετε πρόβλημα σύνδεσης, ελέγξτε τις ρυθμίσεις του τείχους προστασίας του υπολογιστή σας.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Αν προσπαθείτε να κάνετε ροή μέσω Internet, εγκαταστήστε το Internet Hosting Tool στο gaming PC σας και εκτελέστε το συνοδευτικό Internet Streaming Tester για να ελέγξετε τη σύνδεση Internet του gaming PC σας.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Η τρέχουσα σύνδεση δικτύου του υπολογιστή σας φαίνεται να μπλοκάρει το Corvantis Client. Η ροή μέσω Internet ίσως δεν λειτουργεί όσο είστε συνδεδεμένοι σε αυτό το δίκτυο.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Οι ακόλουθες θύρες δικτύου μπλοκαρίστηκαν:</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>Ο host δεν έχει καρφιτσωμένο πιστοποιητικό. Κάντε σύζευξη μαζί του πριν τον τερματίσετε.</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>Μη αναμενόμενη απόκριση από το Sunshine κατά το αίτημα τερματισμού.</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>Το Sunshine δεν είναι προσβάσιμο· θεωρείται ότι ο host είναι ήδη εκτός σύνδεσης. Κλείσιμο σε 3 δευτερόλεπτα...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>Το αίτημα τερματισμού έληξε. Ο host ίσως είναι ήδη εκτός σύνδεσης. Κλείσιμο σε 3 δευτερόλεπτα...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>Ο έλεγχος ταυτότητας με το Sunshine απέτυχε. Επαληθεύστε τα διαπιστευτήρια και τα δικαιώματα του host.</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Η εντολή τερματισμού έγινε δεκτή.</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Αποτυχία έναρξης τερματισμού του συστήματος.</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>Η ταυτότητα του host άλλαξε: δεν παρουσιάζει πλέον το πιστοποιητικό με το οποίο έγινε η σύζευξη. Κάντε ξανά σύζευξη με PIN ή διαγράψτε τον.</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>Δεν υπάρχει καρφιτσωμένο πιστοποιητικό για αυτόν τον host. Κάντε πρώτα σύζευξη μαζί του.</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>Η σύζευξη ακυρώθηκε</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Λείπει η συσκευή καταγραφής ήχου. Η επανεγκατάσταση του GeForce Experience θα πρέπει να επιλύσει αυτό το σφάλμα.</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>Η απάντηση του host είναι μεγαλύτερη από %1 MiB.</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>Ο host απάντησε με ανακατεύθυνση (HTTP %1), η οποία δεν ακολουθείται.</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>Σύζευξη με %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>Είσοδος και σύνδεση</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>Σύζευξη με PIN (κλασική)</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>Έναρξη σύζευξης με PIN</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>Κατάσταση υπολογιστή: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Συνδεδεμένο</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Start Gaming PC</source>
        <translation>Εκκίνηση Gaming PC</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>Τερματισμός PC</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Προβολή όλων των εφαρμογών</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Αποστολή αρχείου…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Περιήγηση στα αρχεία του Host…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>Ρύθμιση οθόνης…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Δοκιμή δικτύου</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Μετονομασία PC</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Διαγραφή PC</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Προβολή λεπτομερειών</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Διαχείριση διαπιστευτηρίων</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>Σύζευξη με όνομα χρήστη/κωδικό</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>Αναγκαστικός τερματισμός PC…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>Διαγραφή αποθηκευμένων διαπιστευτηρίων</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Η ταυτότητα άλλαξε</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>Νέα σύζευξη με PIN</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Διένεξη ταυτότητας</translation>
    </message>
</context>
<context>
    <name>PcFileDropArea</name>
    <message>
        <source>Drop files or folders to upload</source>
        <translation>Αφήστε εδώ αρχεία ή φακέλους για αποστολή</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Gaming PC</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>Ο επιλεγμένος Host δεν είναι πλέον διαθέσιμος.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>Η έκδοση του GeForce Experience στο %1 δεν υποστηρίζεται από αυτήν την έκδοση του Corvantis Client. Πρέπει να ενημερώσετε το Corvantis Client για ροή από το %1.</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>Έλεγχος κατάστασης host</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>Συνδεδεμένο και έτοιμο για ροή</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>Συνδεδεμένο, απαιτείται σύζευξη</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>Gaming PC</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Δεν είναι δυνατή η σύνδεση με τον καθορισμένο υπολογιστή.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Η σύνδεση Internet αυτού του υπολογιστή μπλοκάρει το Corvantis Client. Η ροή μέσω Internet ίσως δεν λειτουργεί όσο είστε συνδεδεμένοι σε αυτό το δίκτυο.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Πατήστε το κουμπί Βοήθεια για πιθανές λύσεις.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Αναζήτηση συμβατών hosts στο τοπικό σας δίκτυο...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>Για να συνδεθείτε στο Gaming PC σας, πατήστε το σύμβολο &apos;+&apos; στο επάνω μέρος.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Εισαγάγετε %1 στον υπολογιστή host. Αυτό το παράθυρο θα κλείσει όταν ολοκληρωθεί η σύζευξη.</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>Αν ο υπολογιστής host εκτελεί Corvantis, μεταβείτε στο web UI του Corvantis για να εισαγάγετε το PIN.</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>Προσομοιωμένο σφάλμα</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα των εφαρμογών του %1. Δοκιμάστε ξανά· αν το πρόβλημα επιμένει, επανεκκινήστε το Corvantis Client.</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>Κανένας υπολογιστής παιχνιδιών δεν απάντησε στη διεύθυνση %1.</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>Ο %1 δεν είναι πλέον συζευγμένος με αυτόν τον υπολογιστή. Συζεύξτε τον ξανά για να ανοίξετε τις εφαρμογές του.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>Η σύνδεση με τον %1 χάθηκε. Ελέγξτε ότι είναι ενεργοποιημένος και συνδεδεμένος στο δίκτυο και ανοίξτε τον ξανά.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Σύνδεση με %1…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Απαντά ως άλλο PC της λίστας σας</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>Το %1 είναι η διεύθυνση του %2, που δεν παρουσιάζει πλέον το πιστοποιητικό με το οποίο έγινε η σύζευξη. Αν το %2 επανεγκαταστάθηκε, κάντε ξανά σύζευξη με PIN από την κάρτα του. Αν άλλο PC έχει πλέον αυτή τη διεύθυνση, διαγράψτε την κάρτα του %2 και προσθέστε ξανά τη διεύθυνση.</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Δεν απαντά πλέον με το πιστοποιητικό του</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>Η σύζευξη απέτυχε: Μη έγκυρο όνομα χρήστη ή κωδικός. Ελέγξτε τα διαπιστευτήριά σας και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>Η σύζευξη απέτυχε (HTTP %1). Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>Το GeForce Experience επέστρεψε σφάλμα: %1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>Η σύζευξη απέτυχε. Δοκιμάστε ξανά μόλις ο host είναι έτοιμος.</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>Αυτός ο host Sunshine δεν υποστηρίζει έλεγχο ταυτότητας με όνομα χρήστη/κωδικό. Ενεργοποιήστε το &apos;AuthMethod = SQLITE&apos; στη διαμόρφωση Sunshine του host ή χρησιμοποιήστε χειροκίνητη σύζευξη.</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>Η σύζευξη απέτυχε: Ο host δεν είναι προσβάσιμος. Ελέγξτε τη σύνδεση δικτύου και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>Η σύζευξη απέτυχε: Το Sunshine ακόμη εκκινεί. Περιμένετε λίγα δευτερόλεπτα και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation> (Σφάλμα %1)</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>Το PIN από τον υπολογιστή δεν ταίριαξε. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Δεν μπορείτε να κάνετε σύζευξη όσο εκτελείται ακόμη προηγούμενη συνεδρία στον υπολογιστή host. Κλείστε τυχόν παιχνίδια σε εκτέλεση ή επανεκκινήστε τον υπολογιστή host και δοκιμάστε ξανά τη σύζευξη.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Η σύζευξη απέτυχε. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Μια άλλη απόπειρα σύζευξης βρίσκεται ήδη σε εξέλιξη.</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>Η εφαρμογή που εκτελείται άλλαξε. Ελέγξτε τη λίστα εφαρμογών πριν δοκιμάσετε ξανά.</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Το παιχνίδι που εκτελείται δεν ξεκίνησε από αυτόν τον υπολογιστή. Πρέπει να κλείσετε το παιχνίδι χειροκίνητα στον υπολογιστή host ή να χρησιμοποιήσετε τη συσκευή που το ξεκίνησε αρχικά.</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>Αποτυχία τερματισμού της εφαρμογής. Δοκιμάστε ξανά.</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>Το παράθυρο επιλογής αρχείων δεν είναι διαθέσιμο.</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>Η επιλογή αρχείων απέτυχε: το γονικό παράθυρο δεν είναι διαθέσιμο.</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>Η επιλογή αρχείων απέτυχε: αδύνατη η αναμονή απόκρισης του portal.</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>Η επιλογή αρχείων απέτυχε: %1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>Η επιλογή αρχείων απέτυχε: μη έγκυρη απόκριση του portal.</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>Η επιλογή αρχείων της επιφάνειας εργασίας δεν μπόρεσε να ολοκληρώσει το αίτημα.</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>Η επιλογή αρχείων της επιφάνειας εργασίας επέστρεψε πάρα πολλά αρχεία.</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>Η επιλογή αρχείων απέτυχε: δεν επιλέχθηκε αρχείο.</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>Η επιλογή αρχείων της επιφάνειας εργασίας επέστρεψε μη τοπικό αρχείο. Επιλέξτε τοπικό αρχείο ή προσαρτημένο φάκελο.</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>Η επιλογή αρχείων της επιφάνειας εργασίας επέστρεψε μη έγκυρη τοπική διαδρομή.</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>Μη έγκυρο διακριτικό portal για τα αρχεία που αφέθηκαν.</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>Δεν είναι δυνατή η πρόσβαση στα αρχεία που αφέθηκαν: %1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>Μη έγκυρη λίστα αρχείων που αφέθηκαν.</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>Το portal επέστρεψε μη τοπική διαδρομή αρχείου.</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>Περιμένετε να ολοκληρωθεί το αίτημα αναγκαστικού τερματισμού πριν εκκινήσετε έναν υπολογιστή.</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>Εκκίνηση… απομένουν 5λ 30δ</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>Εκκίνηση… απομένουν %1λ %2δ</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>Το αίτημα ενεργοποίησης έγινε δεκτό</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>Λογαριασμός αυτόματης σύζευξης</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>Όνομα χρήστη API</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>Κωδικός API</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>Διαπιστευτήρια Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Όνομα χρήστη Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Κωδικός πρόσβασης Corvantis</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>Νέα σύνδεση στο Corvantis</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση των διαπιστευτηρίων. Αυτή η σύνδεση μπορεί να συνεχιστεί, αλλά θα πρέπει να τα εισαγάγετε ξανά μετά την επανεκκίνηση του πελάτη.</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>Απομακρυσμένη ενεργοποίηση (API)</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>Ενεργοποίηση απομακρυσμένης ενεργοποίησης</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>Αυτόματο άνοιγμα εφαρμογών μετά την αυτόματη σύζευξη</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>Η εκκίνηση ενός αποθηκευμένου Gaming PC εμφανίζει ειδοποίηση «Έτοιμο για σύνδεση», ώστε να μη διακόπτονται τα παιχνίδια web.</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>Καταγραφή διαγνωστικών απομακρυσμένης ενεργοποίησης (με απόκρυψη)</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>Οι ρυθμίσεις ανά host (ID VM, λειτουργία, baremetal) διαμορφώνονται αυτόματα από την υπηρεσία σας ή από εργαλεία για προχωρημένους.</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>Εμφάνιση επικάλυψης ημερήσιας χρήσης από προεπιλογή</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>Αυτόματη εμφάνιση του υπολειπόμενου χρόνου του ημερήσιου ορίου Corvantis κάθε φορά που ξεκινά μια ροή.</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>Μπορείτε πάντα να την εναλλάσσετε με Ctrl+Alt+Shift+Y.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>Η συμπιεσμένη λήψη κάμερας σταμάτησε. Η επανάληψη χρησιμοποιεί τη διαδρομή αποκωδικοποιημένης λήψης.</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>Μη έγκυρη επιβεβαίωση κάμερας από τον Host.</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>Η αποστολή κάμερας απέτυχε. Ελέγξτε τη ρύθμιση κάμερας του Linux Host και τη σύνδεση.</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>Η κάμερα του Host χρησιμοποιείται από άλλη συνεδρία.</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>Η κάμερα του Host δεν είναι διαθέσιμη. Ελέγξτε το v4l2loopback και τα δικαιώματα και κλείστε κάθε εφαρμογή που κρατά την παλιά μορφή κάμερας.</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>Υπέρβαση χωρητικότητας αποστολής κάμερας.</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>Η αποστολή κάμερας απέτυχε.</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>Η προετοιμασία καρέ κάμερας υλικού απέτυχε.</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>Η αποστολή κάμερας υλικού απέτυχε.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Η κωδικοποίηση υλικού της κάμερας απέτυχε.</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>Μη έγκυρη έξοδος κάμερας υλικού.</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>Μη έγκυρη διαμόρφωση κάμερας υλικού.</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>Μη έγκυρα σύνολα παραμέτρων κάμερας υλικού.</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>Ο κωδικοποιητής υλικού δεν παρείχε υποστηριζόμενη ροή κάμερας Annex-B.</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>Η έξοδος της κάμερας υλικού υπερέβη την περιορισμένη ουρά της.</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>Η μεταφορά προχείρου δεν ολοκληρώθηκε. Δεν στάλθηκε επικόλληση· δοκιμάστε ξανά όταν ο Host είναι έτοιμος.</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>Ο Host απέρριψε αυτήν τη μεταφορά προχείρου. Δεν στάλθηκε επικόλληση.</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>Το πρόχειρο της επιφάνειας εργασίας του Host δεν είναι διαθέσιμο. Ελέγξτε τη συνεδρία επιφάνειας εργασίας και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>Η εγγενής πρόσβαση στο πρόχειρο δεν είναι διαθέσιμη σε αυτήν τη συνεδρία του Host. Μπορείτε να επιλέξετε την παλαιά εισαγωγή κειμένου στις Ρυθμίσεις εισόδου.</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>Η μεταφορά προχείρου ακυρώθηκε.</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>Η μεταφορά προχείρου απαιτεί συζευγμένη, ασφαλή σύνδεση Host.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>Το κείμενο του προχείρου δεν είναι έγκυρο ή υπερβαίνει το 1 MiB.</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>Η επιβεβαίωση προχείρου του Host δεν ήταν έγκυρη. Δεν στάλθηκε επικόλληση.</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>Η μεταφορά προχείρου απέτυχε. Δεν στάλθηκε επικόλληση.</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>Το τοπικό πρόχειρο δεν περιέχει κείμενο. Χρησιμοποιήστε την Αποστολή αρχείου για μεταφορά αρχείων.</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>Απαιτούνται αποθηκευμένα διαπιστευτήρια API του Corvantis για τη φόρτωση των ημερήσιων ορίων.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>Αποτυχία ανανέωσης ορίων: ο λογαριασμός Corvantis δεν επέστρεψε αναγνωριστικό VM.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>Αποτυχία ανανέωσης ορίων: %1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>Δεν ήταν δυνατή η έναρξη της μεταφοράς προχείρου. Δεν στάλθηκε επικόλληση· δοκιμάστε ξανά.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Όχι</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation>Τερματισμός του %1...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>Αρχεία του Host</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Επάνω</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>Αποθήκευση σε:</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>Υπάρχων τοπικός φάκελος προορισμού</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Επιλογή…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>Επιλογή προορισμού λήψης</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>Τοπικές διενέξεις:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Διατήρηση και των δύο</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Παράλειψη υπαρχόντων</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Αντικατάσταση υπαρχόντων</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>Εμφανίζεται μόνο η περιοχή λήψης που έχει ρυθμίσει ο Host. Το Alt+L επεξεργάζεται τον τοπικό προορισμό· το Alt+D κατεβάζει την επιλεγμένη καταχώριση.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>Πάρα πολλές αποτυχημένες απόπειρες σύνδεσης. Περιμένετε 24 ώρες πριν δοκιμάσετε ξανά.</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>Μη έγκυρα διαπιστευτήρια</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>Υπέρβαση ορίου αιτημάτων. Δοκιμάστε ξανά αργότερα.</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>Το αίτημα έληξε</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Ο έλεγχος ταυτότητας απέτυχε</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>Ο έλεγχος ταυτότητας απέτυχε (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>Απομακρυσμένη ενεργοποίηση</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>Εισαγάγετε τον λογαριασμό σας για να ενεργοποιήσετε αυτό το Gaming PC</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Όνομα χρήστη ή αναγνωριστικό</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Κωδικός ή μυστικό διακριτικό</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Αποθήκευση διαπιστευτηρίων για την επόμενη φορά</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>RenameHostDialog</name>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Εισαγάγετε το νέο όνομα για αυτόν τον υπολογιστή:</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>Επιλέξτε τουλάχιστον ένα αρχείο.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Choose local files or folders to upload to %1:</source>
        <translation>Επιλέξτε τοπικά αρχεία ή φακέλους για αποστολή στο %1:</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>Εκκαθάριση επιλεγμένων αρχείων</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/διαδρομή/προς/αρχείο (ένα ανά γραμμή)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Περιήγηση…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>Επιλογή αρχείων για αποστολή</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Φάκελος…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>Επιλογή φακέλου για αποστολή</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>Επιλέξτε αρχεία ή φακέλους ή αφήστε τα σε συζευγμένο υπολογιστή. Οι φάκελοι διατηρούν τη δομή τους. Το Ctrl+Enter τα αποστέλλει.</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Επιλογή αρχείων</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Επάνω</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>Προσθήκη αυτού του φακέλου</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Εκκαθάριση</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>Προσθήκη επιλεγμένων</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>Επιλέχθηκε: 1 αρχείο</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>Επιλέχθηκαν: %1 αρχεία</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Χρησιμοποιείται αποκωδικοποίηση λογισμικού λόγω της επιλογής σας να επιβάλετε AV1 χωρίς υποστήριξη GPU. Αυτό μπορεί να υποβαθμίσει την απόδοση της ροής.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Το λογισμικό ή η GPU του host δεν υποστηρίζει κωδικοποίηση AV1.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Χρησιμοποιείται αποκωδικοποίηση λογισμικού λόγω της επιλογής σας να επιβάλετε HEVC χωρίς υποστήριξη GPU. Αυτό μπορεί να υποβαθμίσει την απόδοση της ροής.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Ο υπολογιστής host δεν υποστηρίζει κωδικοποίηση HEVC.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Χρησιμοποιείται αποκωδικοποίηση λογισμικού λόγω της επιλογής σας να επιβάλετε H.264 χωρίς υποστήριξη GPU. Αυτό μπορεί να υποβαθμίσει την απόδοση της ροής.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Ο υπολογιστής host και ο υπολογιστής πελάτη δεν υποστηρίζουν τους ίδιους codec βίντεο. Αυτό μπορεί να υποβαθμίσει την απόδοση της ροής.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>Η GPU του πελάτη δεν υποστηρίζει αποκωδικοποίηση H.264. Αυτό μπορεί να υποβαθμίσει την απόδοση της ροής.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>Το HDR δεν υποστηρίζεται με τον codec H.264.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>Η GPU αυτού του υπολογιστή δεν υποστηρίζει αποκωδικοποίηση HEVC ή AV1 10-bit για ροή HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Ο υπολογιστής host δεν υποστηρίζει ροή HDR.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Χρησιμοποιείται αποκωδικοποίηση λογισμικού λόγω της επιλογής σας να επιβάλετε HDR χωρίς υποστήριξη GPU. Αυτό μπορεί να υποβαθμίσει την απόδοση της ροής.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>Η GPU αυτού του υπολογιστή δεν υποστηρίζει αποκωδικοποίηση AV1 Main10 για ροή HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>Η GPU αυτού του υπολογιστή δεν υποστηρίζει αποκωδικοποίηση HEVC Main10 για ροή HDR.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Ο υπολογιστής host και ο υπολογιστής πελάτη δεν υποστηρίζουν τους ίδιους codec βίντεο HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Ο υπολογιστής host δεν υποστηρίζει ροή YUV 4:4:4.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Ο υπολογιστής host δεν υποστηρίζει ροή YUV 4:4:4 για τον επιλεγμένο codec βίντεο.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Χρησιμοποιείται αποκωδικοποίηση λογισμικού λόγω της επιλογής σας να επιβάλετε YUV 4:4:4 χωρίς υποστήριξη GPU. Αυτό μπορεί να υποβαθμίσει την απόδοση της ροής.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>Η GPU αυτού του υπολογιστή δεν υποστηρίζει αποκωδικοποίηση YUV 4:4:4 για τον επιλεγμένο codec βίντεο.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Η επιλεγμένη ρύθμιση surround ήχου δεν υποστηρίζεται από την τρέχουσα συσκευή ήχου.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Αποτυχία ανοίγματος της συσκευής ήχου. Ο ήχος δεν θα είναι διαθέσιμος σε αυτήν τη συνεδρία.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>Η έκδοση του GeForce Experience στο %1 δεν υποστηρίζεται από αυτήν την έκδοση του Corvantis Client. Πρέπει να ενημερώσετε το Corvantis Client για ροή από το %1.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Η επιλογή σας να ενεργοποιήσετε τη λειτουργία ποντικιού απομακρυσμένης επιφάνειας εργασίας μπορεί να προκαλέσει προβλήματα στα παιχνίδια.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Η ρύθμισή σας για επιβολή αποκωδικοποίησης λογισμικού μπορεί να υποβαθμίσει την απόδοση της ροής.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>Για ροή 4K απαιτείται GeForce Experience 3.0 ή νεότερο.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>Ένα συνδεδεμένο χειριστήριο δεν έχει αντιστοίχιση και δεν θα μπορεί να χρησιμοποιηθεί. Επισκεφθείτε τη σελίδα Βοήθειας για να το επιλύσετε.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>Η GPU του υπολογιστή host δεν υποστηρίζει ροή βίντεο σε αναλύσεις πάνω από 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Οι αναλύσεις βίντεο πάνω από 4K δεν υποστηρίζονται από τον codec H.264.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Η επιλογή codec και η ρύθμιση επιβολής αποκωδικοποίησης υλικού δεν είναι συμβατές. Η GPU αυτού του υπολογιστή δεν υποστηρίζει αποκωδικοποίηση του codec που επιλέξατε.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Η επιλογή σας για επιβολή αποκωδικοποίησης υλικού δεν μπορεί να ικανοποιηθεί, επειδή η GPU αυτού του υπολογιστή δεν υποστηρίζει αποκωδικοποίηση υλικού.</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>Η επιλεγμένη τοπική οθόνη άλλαξε ή δεν είναι διαθέσιμη. Ξεκινήστε ξανά στην οθόνη που θέλετε να χρησιμοποιήσετε.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Δεν ελήφθη βίντεο από τον host.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Ελέγξτε το τείχος προστασίας και τους κανόνες προώθησης θυρών για τις θύρες: %1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Η σύνδεση δικτύου σας δεν αποδίδει καλά. Μειώστε τον ρυθμό bit βίντεο ή δοκιμάστε ταχύτερη σύνδεση.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Κάτι πήγε στραβά στον υπολογιστή host κατά την έναρξη της ροής.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Βεβαιωθείτε ότι δεν έχετε ανοιχτό περιεχόμενο με προστασία DRM στον υπολογιστή host. Μπορείτε επίσης να δοκιμάσετε επανεκκίνηση του υπολογιστή host.</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>Ο υπολογιστής host ανέφερε κρίσιμο σφάλμα κωδικοποίησης βίντεο.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Δοκιμάστε να απενεργοποιήσετε τη λειτουργία HDR, να αλλάξετε την ανάλυση ροής ή την ανάλυση οθόνης του υπολογιστή host.</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Η σύνδεση τερματίστηκε</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Κωδικός σφάλματος: %1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Αργή σύνδεση με τον υπολογιστή
Μειώστε τον ρυθμό bit</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Κακή σύνδεση με τον υπολογιστή</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>Η τοπική οθόνη άλλαξε κατά την εκκίνηση. Ξεκινήστε ξανά τη ροή στην οθόνη που επιλέξατε.</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>Αναμονή ολοκλήρωσης εκκίνησης του VM (απόπειρα %1)</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>Το VM εκτελείται, αλλά η υπηρεσία ροής (Corvantis Host) μέσα σε αυτό δεν αποκρίνεται. Ανοίξτε την κονσόλα του VM, βεβαιωθείτε ότι το Corvantis Host είναι εγκατεστημένο και εκτελείται στον guest και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>Ο host επέστρεψε σφάλμα: %1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Δεν είναι δυνατή η προετοιμασία του αποκωδικοποιητή βίντεο. Ελέγξτε τις ρυθμίσεις ροής και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>Το Vulkan απέτυχε και δεν υπάρχει συμβατό πρόγραμμα απόδοσης HDR. Συνδεθείτε ξανά με υποστηριζόμενη μορφή βίντεο.</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>Το παράθυρο του αποκωδικοποιητή άνοιξε σε άλλη οθόνη. Επαναλάβετε τη ρύθμιση οθόνης στην οθόνη που επιλέξατε.</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>Λειτουργία ποντικιού χειριστηρίου ενεργή
Πατήστε παρατεταμένα Start για απενεργοποίηση</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>Η επιλεγμένη οθόνη ή η εγγενής λειτουργία της άλλαξε. Επαναλάβετε τη ρύθμιση οθόνης στην οθόνη που θέλετε να χρησιμοποιήσετε.</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>Η τοπική οθόνη άλλαξε πριν ανοίξει το παράθυρο ροής. Ξεκινήστε ξανά στην οθόνη που επιλέξατε.</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>Η επιλεγμένη οθόνη άλλαξε κατά τη δημιουργία του παραθύρου ροής. Δοκιμάστε ξανά στην οθόνη που επιλέξατε.</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>Δεν είναι δυνατό το άνοιγμα σε πλήρη οθόνη στην επιλεγμένη οθόνη: %1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>Ο διαχειριστής παραθύρων τοποθέτησε τη ροή σε άλλη οθόνη. Δοκιμάστε ξανά στην επιλεγμένη οθόνη· στο Wayland, χρησιμοποιήστε πλήρη οθόνη ή κανόνα τοποθέτησης παραθύρων του compositor.</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>Μικρόφωνο σε σίγαση</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>Η διαπραγμάτευση του εγγενούς προχείρου απέτυχε. Συνδεθείτε ξανά πριν δοκιμάσετε πάλι.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>Το κείμενο του προχείρου δεν είναι έγκυρο ή υπερβαίνει το 1 MiB. Για μεγαλύτερο περιεχόμενο χρησιμοποιήστε την Αποστολή αρχείου.</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>Αποστολή προχείρου στον Host…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>Μια μεταφορά προχείρου είναι ήδη σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>Κάμερα ΕΝΕΡΓΗ - Ctrl+Alt+Shift+B: απενεργοποίηση</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>Το πρόχειρο του Host είναι έτοιμο. Η αυτόματη επικόλληση ακυρώθηκε μετά από εισαγωγή ή αλλαγή εστίασης· χρησιμοποιήστε την ενέργεια Επικόλληση της εφαρμογής.</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>Το πρόχειρο του Host είναι έτοιμο.</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>Το πρόχειρο του Host είναι έτοιμο, αλλά δεν ήταν δυνατή η αποστολή των πλήκτρων επικόλλησης. Χρησιμοποιήστε την ενέργεια Επικόλληση της εφαρμογής.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Corvantis Client cannot open its window: no X11 or Wayland session and no DRM display device was found. Start it in a desktop session, or use one of the command-line actions that need no window (see --help).</source>
        <translation>Το Corvantis Client δεν μπορεί να ανοίξει το παράθυρό του: δεν βρέθηκε συνεδρία X11 ή Wayland ούτε συσκευή οθόνης DRM. Εκκινήστε το σε συνεδρία επιφάνειας εργασίας ή χρησιμοποιήστε μία από τις ενέργειες γραμμής εντολών που δεν χρειάζονται παράθυρο (δείτε --help).</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Συνέχιση του %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Εκκίνηση του %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Η εκκίνηση του %1 απέτυχε: Σφάλμα %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Ελέγξτε το τείχος προστασίας και τους κανόνες προώθησης θυρών για τις θύρες: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Η σύνδεση Internet αυτού του υπολογιστή μπλοκάρει το Corvantis Client. Η ροή μέσω Internet ίσως δεν λειτουργεί όσο είστε συνδεδεμένοι σε αυτό το δίκτυο.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Συμβουλή:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Πατήστε %1 για να αποσυνδέσετε τη συνεδρία σας</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>Η οθόνη του πελάτη άλλαξε κατά τη ρύθμιση. Ξεκινήστε ξανά τη ροή για αντιστοίχιση με τη νέα οθόνη.</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>Ξεκινήστε μια ροή με ενεργή την προώθηση joystick/τιμονιού για να συλλέξετε διαγνωστικά συσκευών.</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>Ο φάκελος Έγγραφα δεν είναι διαθέσιμος.</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>Δεν είναι δυνατή η δημιουργία αναφοράς διαγνωστικών.</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>Δεν είναι δυνατή η ολοκλήρωση της αναφοράς διαγνωστικών.</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>Τα διαγνωστικά αποθηκεύτηκαν: %1</translation>
    </message>
</context>
<context>
    <name>SunshineCredentialsDialog</name>
    <message>
        <source>Sunshine Credentials – %1</source>
        <translation>Διαπιστευτήρια Sunshine – %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>Διαπιστευτήρια Sunshine</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>Εισαγάγετε τα διαπιστευτήρια του web UI του Sunshine για αυτόν τον host</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Αποθήκευση διαπιστευτηρίων για την επόμενη φορά</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>Αποθήκευση και επανάληψη</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>SystemProperties</name>
    <message>
        <source>Display %1</source>
        <translation>Οθόνη %1</translation>
    </message>
</context>
<context>
    <name>TransfersDialog</name>
    <message>
        <source>File transfers</source>
        <translation>Μεταφορές αρχείων</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Σε αναμονή</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>Σχεδιασμός φακέλου</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Προετοιμασία</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>Αποθήκευση / επαλήθευση</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Ακύρωση σε εξέλιξη</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Ακυρώθηκε</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Σε παύση</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>Διακόπηκε — δυνατή η συνέχιση</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Απέτυχε</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>Ανεπιβεβαίωτη ολοκλήρωση</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Αναμονή ελέγχου</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Παραλείφθηκε</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>απομένουν περίπου %1 δ</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>%1 μεταφορές σε εκκρεμότητα. Αν κλείσετε αυτό το πλαίσιο, συνεχίζουν να εκτελούνται.</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>%1 μεταφορές μπορούν να συνεχιστούν. Ελέγξτε το μήνυμα κάθε μεταφοράς και αποκαταστήστε την πρόσβαση σε αρχείο ή φάκελο αν χρειάζεται· ισχύουν τα όρια διατήρησης του Host.</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>Οι μεταφορές και τα αποτελέσματα διατηρούνται μετά από επανεκκινήσεις του πελάτη μέχρι να τα εκκαθαρίσετε.</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>Διενέξεις αποστολής:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Διατήρηση και των δύο</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Παράλειψη υπαρχόντων</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Αντικατάσταση υπαρχόντων</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>Εύρος ζώνης…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>Έγκριση ελεγμένων μεταφορών</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Συνέχιση όλων</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Παύση όλων</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>Ακύρωση εκκρεμών</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Επανάληψη αποτυχημένων</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Εκκαθάριση ολοκληρωμένων</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Εκκαθάριση ιστορικού…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Προορισμός: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Συνέχιση</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Locate destination…</source>
        <translation>Εντοπισμός προορισμού…</translation>
    </message>
    <message>
        <source>Locate source…</source>
        <translation>Εντοπισμός προέλευσης…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>Επανάληψη αποστολής (ίσως δημιουργηθεί άλλο αντίγραφο)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>Δεν υπάρχουν ακόμη μεταφορές</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>Ανοίξτε τα Αρχεία σε συζευγμένο υπολογιστή για να στείλετε αρχεία ή να περιηγηθείτε στα αρχεία του Host. Το ιστορικό μεταφορών θα εμφανίζεται εδώ.</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>Χρησιμοποιήστε την Αποστολή αρχείου… σε συζευγμένο υπολογιστή για να προσθέσετε αρχεία.</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>Εκκαθάριση ιστορικού μεταφορών;</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>Αφαίρεση όλων των ανενεργών καταχωρίσεων, μαζί με αποτυχημένες, ακυρωμένες, σε παύση και διακομμένες μεταφορές. Οι αφαιρεμένες εργασίες σε παύση δεν θα συνεχιστούν. Οι μεταφορές σε εξέλιξη και σε αναμονή συνεχίζονται και τα ολοκληρωμένα αρχεία διατηρούνται. Τα δεδομένα ανάκτησης που δεν μπορούν να καθαριστούν με ασφάλεια παραμένουν προστατευμένα· τα διατηρημένα δεδομένα του Host λήγουν κανονικά.</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>Εύρος ζώνης μεταφορών</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>Όριο ωφέλιμου φορτίου σε KiB/s (0 = απεριόριστο). Οι αλλαγές ισχύουν για τις ενεργές μεταφορές.</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>Μείωση κατά τη ροή</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>Εντοπισμός του αρχικού προορισμού</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>Εντοπισμός της αρχικής προέλευσης</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>Επιλέξτε ξανά τον αρχικό φάκελο προορισμού αν έληξε η άδεια portal του. Διατηρήστε τα κρυφά αρχεία ανάκτησής του. Η συνέχιση ελέγχει την κυριότητα του καταλόγου και το αποθηκευμένο περιεχόμενο· ένας άλλος φάκελος δεν μπορεί να αναλάβει μια ημιτελή λήψη.</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>Επιλέξτε ξανά το αρχικό αρχείο αν έληξε η άδεια portal του ή εισαγάγετε τη νέα τοπική του διαδρομή. Η συνέχιση επαληθεύει το περιεχόμενό του πριν από την αποστολή.</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>Αρχικός φάκελος προορισμού</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>Τοπική διαδρομή προέλευσης</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Περιήγηση…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>Εντοπισμός προορισμού λήψης</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>Εντοπισμός φακέλου προέλευσης</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>Εντοπισμός αρχείου προέλευσης</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>Ενημέρωση της ρίζας προέλευσης για όλο αυτόν τον φάκελο σε παύση</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>Διατίθεται ενημέρωση για το Corvantis Client: Έκδοση %1</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>Άνοιγμα στο πρόγραμμα περιήγησης</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>Το Corvantis Client δεν μπόρεσε να ανοίξει πρόγραμμα περιήγησης σε αυτόν τον υπολογιστή. Ανοίξτε μόνοι σας αυτή τη διεύθυνση σε ένα πρόγραμμα περιήγησης:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Αντιγραφή διεύθυνσης</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>ΕΚΤΟΣ ΑΙΧΜΗΣ</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>ΩΡΑ ΑΙΧΜΗΣ</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>Ο χρονομετρητής χρήσης δεν είναι διαθέσιμος.</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>Το πρόγραμμα χρήσης δεν είναι διαθέσιμο. Κάντε έλεγχο ταυτότητας μέσω της απομακρυσμένης ενεργοποίησης για λήψη του σημερινού προγράμματος.</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>Η παρακολούθηση χρήσης σε παύση.</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>Η συνεδρία λήγει. Χρησιμοποιήστε μονάδες για παράταση</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>Εκτός παραθύρου κατανομής (EST)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Επόμενο: %1 στις %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Remaining: %1 (%2 s)</source>
        <translation>Υπόλοιπο: %1 (%2 δ)</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>Ο υπολειπόμενος χρόνος δεν είναι διαθέσιμος</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>Συνολικό όριο: %1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>Συνολικό όριο: --</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>Λήψη δεδομένων ημερήσιου ορίου...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>Νέα προσπάθεια λήψης ορίου σε %1 δευτερόλεπτα...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>Υπόλοιπο μονάδων: %1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>Προειδοποίηση: Απομένουν λιγότερες από %1 μονάδες.</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>Τρέχουσα ώρα (EST): %1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>Αποτυχία φόρτωσης ωριαίων ορίων. Κάντε ανανέωση.</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>Ανανέωση διαπιστευτηρίων Corvantis…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>Η υπηρεσία Corvantis απέρριψε ξανά το αίτημα ημερήσιου ορίου μετά τη σύνδεση.</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>Η απόκριση προγράμματος δεν περιέχει αντικείμενο JSON</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>Η απόκριση προγράμματος δεν περιέχει ορισμούς παραθύρων</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>Το endpoint προγράμματος δεν επέστρεψε χρησιμοποιήσιμα παράθυρα</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>Εκτός αιχμής (προεπιλογή)</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>Ώρα αιχμής (προεπιλογή)</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>Προεπιλεγμένο πρόγραμμα χρήσης</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>Η απόκριση προγράμματος έχει πάρα πολλά παράθυρα</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>Η εικονική μηχανή σταμάτησε</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>Τερματισμός εικονικής μηχανής</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>Το VM είναι έτοιμο για σύνδεση</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>Προετοιμασία εικονικής μηχανής</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>Το %1 σταμάτησε. Αν η GPU της AMD είχε γίνει passthrough, η διακοπή του VM δεν την επιστρέφει στις εφαρμογές του host. Τερματίστε τον host, επιβεβαιώστε την απενεργοποίηση, περιμένετε έξι λεπτά και εκκινήστε τη λειτουργία Gaming/Bare Metal πριν χρησιμοποιήσετε εφαρμογές GPU του host.</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>Αίτημα άμεσης απενεργοποίησης του %1 και αναμονή επιβεβαίωσης.</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>Αίτημα ομαλού τερματισμού του %1 και αναμονή απενεργοποίησης του λειτουργικού του.</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>Το GPU passthrough είναι ενεργό και η υπηρεσία Corvantis Host του guest είναι προσβάσιμη. Επιλέξτε Επιφάνεια εργασίας ή μια εφαρμογή όταν θέλετε να συνδεθείτε.</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>Έλεγχος ανάθεσης GPU και αναμονή για το Corvantis Host μέσα στο VM. Ο host μπορεί να αποσυνδεθεί για λίγο κατά την προετοιμασία της GPU. Αυτό μπορεί να διαρκέσει έως τέσσερα λεπτά.</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>Η προετοιμασία του VM δεν ξεκινά ροή. Επιλέγετε Επιφάνεια εργασίας ή μια εφαρμογή όταν είναι έτοιμο.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Τέλος</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Διακοπή αναμονής</translation>
    </message>
</context>
<context>
    <name>VmTransitionManager</name>
    <message>
        <source>The selected VM did not confirm shutdown within 240 seconds. Check its status before trying again.</source>
        <translation>Το επιλεγμένο VM δεν επιβεβαίωσε τον τερματισμό εντός 240 δευτερολέπτων. Ελέγξτε την κατάστασή του πριν δοκιμάσετε ξανά.</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>Το VM δεν ήταν έτοιμο εντός 240 δευτερολέπτων. Ελέγξτε την ανάθεση GPU και την υπηρεσία Corvantis Host μέσα στο VM. Το VM ίσως ακόμη εκκινεί.</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>Ο host παρουσίασε διαφορετικό πιστοποιητικό από το συζευγμένο.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Η διεύθυνση του host είναι άγνωστη. Ανανεώστε τον host και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>Ο host δεν έχει καρφιτσωμένο πιστοποιητικό. Κάντε σύζευξη μαζί του πριν αλλάξετε τη λειτουργία του.</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>Ο τερματισμός του host απέτυχε: %1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>Ο έλεγχος ταυτότητας απέτυχε. Ελέγξτε τα αποθηκευμένα διαπιστευτήρια του host.</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>Η ταυτότητα του VM δεν είναι διαθέσιμη. Ανανεώστε τη λίστα VM πριν το σταματήσετε.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>Ο host δεν έχει καρφιτσωμένο πιστοποιητικό. Κάντε σύζευξη μαζί του πριν σταματήσετε ένα VM.</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>Επαλήθευση του επιλεγμένου VM πριν από τον τερματισμό...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>Το επιλεγμένο VM εξαφανίστηκε, αντικαταστάθηκε ή δεν επαληθεύτηκε. Δεν θα σταλεί άλλο αίτημα διακοπής. Ανανεώστε τη λίστα VM.</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>Ενημερώστε το Corvantis Host για υποστήριξη διακοπής VM με έλεγχο ταυτότητας.</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>Αναμονή απενεργοποίησης του λειτουργικού του επιλεγμένου VM...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>Η κατάσταση ισχύος του επιλεγμένου VM δεν επαληθεύτηκε. Ανανεώστε την κατάστασή του πριν το σταματήσετε.</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>Η απόκριση τερματισμού διακόπηκε — έλεγχος του επιλεγμένου VM...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>Αποτυχία διακοπής του VM: %1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>Μη αναμενόμενη απόκριση από τον host κατά τη διακοπή του VM</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>Ο host δεν επιβεβαίωσε την ταυτότητα του επιλεγμένου VM. Ανανεώστε την κατάστασή του πριν δοκιμάσετε ξανά.</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>Το VM σταμάτησε. Αν η GPU της AMD είχε γίνει passthrough, η επιστροφή στις εφαρμογές GPU του host απαιτεί τερματισμό του host, επιβεβαιωμένη απενεργοποίηση, αναμονή έξι λεπτών και έπειτα εκκίνηση Gaming/Bare Metal.</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>Η ταυτότητα του host δεν είναι διαθέσιμη. Ανανεώστε τον host πριν προετοιμάσετε ένα VM.</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>Η ταυτότητα του VM και η ετοιμότητα της GPU δεν έχουν επαληθευτεί. Ανανεώστε τη λίστα VM· ενημερώστε το Corvantis Host αν οι πληροφορίες ετοιμότητας παραμένουν μη διαθέσιμες.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>Ο host δεν έχει καρφιτσωμένο πιστοποιητικό. Κάντε σύζευξη μαζί του πριν προετοιμάσετε ένα VM.</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>Έλεγχος ετοιμότητας GPU του VM...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>Ο host επέστρεψε μη έγκυρη απόκριση ετοιμότητας VM.</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>Η ταυτότητα του host άλλαξε ή η αναφορά ετοιμότητας δεν υποστηρίζεται. Ανανεώστε τον host και ενημερώστε το Corvantis Host.</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>Η ετοιμότητα της GPU δεν μπορεί να επαληθευτεί για αυτό το VM. Ανανεώστε τη λίστα VM και ελέγξτε ότι το Corvantis Host υποστηρίζει ετοιμότητα ανά VM.</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>Αναμονή ανανέωσης της ετοιμότητας GPU αυτού του VM από τον host...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>Το επιλεγμένο VM αντικαταστάθηκε. Επιλέξτε το ξανά από την ανανεωμένη λίστα εφαρμογών.</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>Δεν υπάρχει διαθέσιμη φυσική GPU σε αυτόν τον host. Εκκινήστε τη λειτουργία Gaming/Bare Metal με τα υπάρχοντα στοιχεία ελέγχου ισχύος και προετοιμάστε ξανά το VM.</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Έτοιμο για σύνδεση — GPU passthrough ενεργό</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>Η GPU δεν έχει ανατεθεί σε αυτό το VM. Ελέγξτε ποιο VM την κατέχει πριν προετοιμάσετε αυτό το VM.</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>Το VM ανέφερε σφάλμα κατά την προετοιμασία της GPU.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>Προετοιμασία GPU passthrough...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>Η GPU ανατέθηκε — αναμονή για τον διακομιστή μεσολάβησης σύνδεσης του guest...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>Η GPU ανατέθηκε — αναμονή για το Corvantis Host μέσα στο VM...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>Έλεγχος κυριότητας GPU, ROM, υλικολογισμικού και συμβατότητας βοηθητικού προγράμματος VM...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>Ο έλεγχος ταυτότητας απέτυχε κατά τον προέλεγχο της GPU. Ελέγξτε τα αποθηκευμένα διαπιστευτήρια του host.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>Ο προέλεγχος εκκίνησης GPU δεν ολοκληρώθηκε. Ελέγξτε τη συνδεσιμότητα του host και εγκαταστήστε τα αντίστοιχα στοιχεία υποστήριξης VM του Corvantis Host.</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>Ο host επέστρεψε μη έγκυρη απόκριση προελέγχου GPU.</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>Η προετοιμασία της GPU μπλοκαρίστηκε από τον host.</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>Η ταυτότητα VM/host άλλαξε κατά τον προέλεγχο της GPU. Ανανεώστε τη λίστα VM.</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>Ο προέλεγχος GPU πέρασε. Αυτό το VM που εκτελείται χρειάζεται επανεκκίνηση για να συνδεθεί η GPU.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>Προετοιμασία GPU passthrough και εκκίνηση VM...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>Ο host αποσυνδέθηκε κατά την προετοιμασία — αναμονή ετοιμότητας VM...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>Ζητήθηκε προετοιμασία VM — αναμονή για ανάθεση GPU και Corvantis Host...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>Η απόκριση του Host ήταν πολύ μεγάλη.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>Δεν ήταν δυνατή η ολοκλήρωση του προελέγχου εκκίνησης GPU: %1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>ΕΛΕΓΧΟΣ WEBGPU</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>WEBGPU ΜΗ ΔΙΑΘΕΣΙΜΟ</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>WEBGPU ΔΕΝ ΕΛΕΓΧΘΗΚΕ</translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Έκδοση %1</translation>
    </message>
    <message>
        <source>Join our community on Discord</source>
        <translation>Γίνετε μέλος της κοινότητάς μας στο Discord</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>Προσθήκη Gaming PC</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Πύλη πελατών</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Δοκιμή σύνδεσης</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>Προσθήκη PC</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>Βοήθεια, λογαριασμός και εργαλεία</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Βοήθεια και υποστήριξη</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Πύλη πελατών</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>Δοκιμή ταχύτητας Internet</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>Κοινότητα στο Discord</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>Μεταφορές αρχείων (%1 σε εκκρεμότητα)</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>Μεταφορές αρχείων</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Θέλετε σίγουρα να πραγματοποιήσετε έξοδο;</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Το Corvantis Client δεν εντόπισε λειτουργικό αποκωδικοποιητή βίντεο με επιτάχυνση υλικού. Η απόδοση της ροής ίσως υποβαθμιστεί σοβαρά με αυτήν τη διαμόρφωση.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Πατήστε το κουμπί Βοήθεια για περισσότερες πληροφορίες σχετικά με την επίλυση αυτού του προβλήματος.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Η επιτάχυνση υλικού δεν λειτουργεί στο XWayland. Η συνέχεια στο XWayland μπορεί να υποβαθμίσει την απόδοση της ροής. Δοκιμάστε εκτέλεση με QT_QPA_PLATFORM=wayland ή μεταβείτε σε X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Πατήστε το κουμπί Βοήθεια για περισσότερες πληροφορίες.</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>Αυτή η έκδοση του Corvantis Client δεν είναι βελτιστοποιημένη για τον υπολογιστή σας. Κατεβάστε την έκδοση &apos;%1&apos; του Corvantis Client για την καλύτερη απόδοση ροής.</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>Το Corvantis Client εντόπισε χειριστήρια χωρίς αντιστοίχιση:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Πατήστε το κουμπί Βοήθεια για πληροφορίες σχετικά με την αντιστοίχιση των χειριστηρίων σας.</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>Μεταφορές αρχείων: %1 σε εκκρεμότητα — προβολή προόδου</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>Μεταφορές αρχείων σε αναμονή ελέγχου — άνοιγμα</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>Μεταφορές αρχείων: %1 σε παύση ή διακοπή — συνέχιση</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>Οι μεταφορές αρχείων ολοκληρώθηκαν — προβολή αποτελεσμάτων</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>Αυτό το PC δεν είναι πλέον έτοιμο. Ελέγξτε τα Gaming PC και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>Μεταφορές αρχείων: %1 απέτυχαν — δείτε γιατί</translation>
    </message>
</context>
</TS>
