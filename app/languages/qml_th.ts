<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>เพิ่มพีซีเกมมิ่ง</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>ตั้งชื่อให้พีซีเครื่องนี้ (ไม่บังคับ)</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>พีซีดี ๆ ทุกเครื่องควรมีชื่อ ของคุณชื่ออะไร? (ไม่บังคับเลย)</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>ชื่อพีซีเกมมิ่ง (ไม่บังคับ)</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>ป้อนที่อยู่ IP ของพีซีโฮสต์:</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>ที่อยู่ IP ของโฮสต์</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>เพิ่ม IP โฮสต์</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>ลงชื่อเข้าใช้เพื่อเปิดและจับคู่พีซีเกมมิ่งของคุณ</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>หากไม่เปลี่ยนขีดจำกัดเซสชัน พีซีเกมมิ่งจะปิดเองโดยอัตโนมัติหลังจาก 2 ชั่วโมง คุณขยายขีดจำกัดได้สูงสุด 12 ชั่วโมงในเว็บไซต์บัญชี</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>เปิดเว็บไซต์บัญชี</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>ชื่อผู้ใช้หรือตัวระบุ</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>รหัสผ่านหรือโทเค็นลับ</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>ใช้ข้อมูลรับรองเดียวกันสำหรับ Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>ข้อมูลรับรอง Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>ชื่อผู้ใช้ Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>รหัสผ่าน Corvantis Host</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>บันทึกข้อมูลรับรองไว้ในอุปกรณ์นี้</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>เปิดและจับคู่</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>ใช้ IP โฮสต์แทน</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>กลับไปที่การจับคู่อัตโนมัติ</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>การตั้งค่าขั้นสูง</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>ตัวถอดรหัสวิดีโอ</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>อัตโนมัติ (แนะนำ)</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>บังคับถอดรหัสด้วยซอฟต์แวร์</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>บังคับถอดรหัสด้วยฮาร์ดแวร์</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>ตัวแปลงสัญญาณวิดีโอ</translation>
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
        <translation>AV1 (ทดลอง)</translation>
    </message>
    <message>
        <source>Enable HDR (Experimental)</source>
        <translation>เปิดใช้ HDR (ทดลอง)</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>สตรีมจะรองรับ HDR แต่บางเกมอาจต้องมีจอภาพ HDR บนพีซีโฮสต์เพื่อเปิดโหมด HDR</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>พีซีเครื่องนี้ไม่รองรับการสตรีม HDR</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>เปิดใช้ YUV 4:4:4 (ทดลอง)</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>เหมาะสำหรับสตรีมเดสก์ท็อปและเกมที่มีข้อความมาก แต่ไม่แนะนำสำหรับเกมที่เคลื่อนไหวเร็ว</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>ปลดล็อกขีดจำกัดบิตเรต (ทดลอง)</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>ปลดล็อกบิตเรตวิดีโอที่สูงมากสำหรับใช้กับโฮสต์ Sunshine ควรใช้เฉพาะเมื่อสตรีมผ่านการเชื่อมต่อ Ethernet LAN</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>ค้นหาพีซีในเครือข่ายภายในโดยอัตโนมัติ (แนะนำ)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>ตรวจหาการเชื่อมต่อที่ถูกบล็อกโดยอัตโนมัติ (แนะนำ)</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>แสดงสถิติประสิทธิภาพขณะสตรีม</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>แสดงข้อมูลประสิทธิภาพของสตรีมแบบเรียลไทม์ขณะสตรีม</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>เปิด/ปิดได้ทุกเมื่อระหว่างสตรีมด้วย Ctrl+Alt+Shift+S หรือ Select+L1+R1+X</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>ไม่รองรับโอเวอร์เลย์ประสิทธิภาพบน Steam Link หรือ Raspberry Pi</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Unavailable</source>
        <translation>ไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>เล่นเกมต่อ</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>ออกจากเกม</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>เตรียม VM สำหรับการเชื่อมต่อ GPU</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>เชื่อมต่อกับ VM</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>เปิดเกม</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>เปิดโดยตรง</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>เปิดแอปนี้ทันทีเมื่อเลือกโฮสต์ โดยข้ามตารางเลือกแอป</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>ซ่อนเกม</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>ซ่อนเกมนี้จากตารางแอป หากต้องการเข้าถึงเกมที่ซ่อน ให้คลิกขวาที่โฮสต์แล้วเลือก %1</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>ดูแอปทั้งหมด</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>หยุด VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>บังคับหยุด VM</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>VM ที่เลือกไม่พร้อมใช้งานแล้วหรือข้อมูลระบุเปลี่ยนไป รีเฟรชรายการ VM แล้วเลือกอีกครั้ง</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>มีการดำเนินการกับ VM อยู่แล้ว</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>พร้อมเชื่อมต่อ — GPU passthrough ทำงานอยู่</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>ไม่มีข้อมูลสถานะ VM</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>ยังไม่ได้ยืนยันความพร้อมของ GPU</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>กำหนด GPU แล้ว — กำลังรอการเชื่อมต่อจากเกสต์</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>ต้องเตรียม GPU</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>VM ยังไม่พร้อมเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>ใช้ไม่ได้ขณะที่ GPU passthrough ทำงานอยู่</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>ออนไลน์และพร้อมเปิด</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>VM กำลังเริ่มทำงาน</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>VM เกิดข้อผิดพลาด</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>ยังไม่ได้ยืนยันความพร้อมของ GPU — เลือกเพื่อตรวจสอบ</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>กำหนด GPU แล้ว — กำลังรอ Corvantis Host และพร็อกซีการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>VM ทำงานโดยไม่มี GPU passthrough — เลือกเพื่อเตรียม</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>VM หยุดอยู่ การเลือกจะเริ่ม VM</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>ใช้ไม่ได้ขณะที่ VM ครอบครอง GPU อยู่</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>กำลังรอการดำเนินการของ VM</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>แอปกำลังทำงาน · พร้อมเล่นต่อ</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>พร้อมเปิด</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>พร้อมเล่นต่อ · GPU passthrough ทำงานอยู่</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>พร้อมเชื่อมต่อ · GPU passthrough ทำงานอยู่</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>กำหนด GPU แล้ว · กำลังรอเกสต์</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>VM หยุดอยู่</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>แอปที่เลือกไม่มีอยู่แล้ว โปรดเลือกอีกครั้ง</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>แอปที่กำลังทำงานเปลี่ยนไปแล้ว ตรวจดูรายการแอปก่อนลองอีกครั้ง</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>แอปที่เลือกเปลี่ยนไปหรือไม่พร้อมเปิดแล้ว โปรดเลือกอีกครั้ง</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>ดูเหมือนคอมพิวเตอร์เครื่องนี้ไม่มีแอปพลิเคชัน หรือแอปพลิเคชันบางตัวถูกซ่อนไว้</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>แอปทั้งหมด / รวมที่ซ่อนไว้</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>แอปและเครื่องเสมือนของคุณ</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>แสดง %1 รายการ</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>ต้องการออกจาก %1 ใช่หรือไม่? ความคืบหน้าที่ไม่ได้บันทึกจะหายไป</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>ดำเนินการกับแอปไม่ได้</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>แอปนี้ไม่ใช่ VM และเริ่มแบบ VM ไม่ได้</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>คอมพิวเตอร์</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>ไม่มีข้อมูลระบุ VM รีเฟรชรายการ VM ก่อนหยุด</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>เปิดกล่องโต้ตอบการรีสตาร์ทไม่ได้ โปรดอัปเดตหรือติดตั้ง Corvantis Client ใหม่</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>ไม่ทราบที่อยู่ของโฮสต์ รีเฟรชโฮสต์แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>หยุด VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>บังคับหยุด VM</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>เตรียม GPU passthrough</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>%1 ทำงานโดยไม่มี GPU แบบ passthrough การเตรียมจะรีสตาร์ท VM และอาจขัดจังหวะสตรีมจากโฮสต์ บันทึกงานก่อน ดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>บังคับหยุด %1? การทำเช่นนี้จะตัดไฟ VM ทันทีโดยไม่ปิดอย่างถูกต้อง เหมือนถอดปลั๊ก งานที่ไม่ได้บันทึกจะหายไป ดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>หยุด %1? งานที่ไม่ได้บันทึกใน VM นี้อาจหายไป</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>ข้อผิดพลาดของ VM</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>ไม่มีข้อมูลรับรองที่บันทึกไว้</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>ไม่มีข้อมูลรับรอง Sunshine ที่บันทึกไว้สำหรับโฮสต์นี้ โปรดใช้ &quot;จัดการข้อมูลรับรอง&quot; ในการตั้งค่าเพื่อบันทึกชื่อผู้ใช้และรหัสผ่าน แล้วลองอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>การตั้งค่าเสียง</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>การกำหนดค่าเสียง</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>สเตอริโอ</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>เสียงเซอร์ราวด์ 5.1</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>เสียงเซอร์ราวด์ 7.1</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>ปิดเสียงลำโพงของพีซีโฮสต์ขณะสตรีม</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>ต้องเริ่มเกมที่กำลังเล่นอยู่ใหม่เพื่อให้การตั้งค่านี้มีผล</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>ปิดเสียงสตรีมเมื่อ Corvantis Client ไม่ใช่หน้าต่างที่ใช้งานอยู่</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>ปิดเสียงของ Corvantis Client เมื่อคุณกด Alt+Tab ออกจากสตรีมหรือคลิกหน้าต่างอื่น</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>การจับคู่อัตโนมัติ</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>ลงชื่อเข้าใช้เพื่อเปิดและจับคู่พีซีเกมมิ่งของคุณ</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>ชื่อผู้ใช้หรือตัวระบุ</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>รหัสผ่านหรือโทเค็นลับ</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>บันทึกข้อมูลรับรองไว้ใช้ครั้งหน้า</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>เปิดและจับคู่</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>AutoPairFlow</name>
    <message>
        <source>Gaming PC</source>
        <translation>พีซีเกมมิ่ง</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>เกิดข้อผิดพลาด – ดูข้อความ…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>โปรดป้อนทั้งชื่อผู้ใช้และรหัสผ่าน</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>กำลังลองเข้าสู่ระบบ Corvantis อีกครั้ง…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>การยืนยันตัวตน API (แผงควบคุมออนไลน์)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>ข้อมูลรับรองการจับคู่ Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>การยืนยันตัวตนสำหรับปิดเครื่อง</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>บันทึกข้อมูลรับรองสำหรับ %1 แล้ว</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>จับคู่แล้ว แต่บันทึก %1 ไม่สำเร็จ ตรวจสอบการตั้งค่าที่เก็บข้อมูลรับรอง</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>การจับคู่หมดเวลาขณะที่โฮสต์ Corvantis ยังเริ่มทำงานอยู่ โปรดรอสักครู่แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>พีซีเกมมิ่งออนไลน์ – กำลังจับคู่…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>จับคู่แล้ว แต่บันทึกข้อมูลรับรองไม่ได้ ใช้ &quot;จัดการข้อมูลรับรอง&quot; เพื่อลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>ต้องใช้ข้อมูลรับรอง Corvantis – %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>ต้องใช้ข้อมูลรับรอง Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>ชื่อผู้ใช้ Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>รหัสผ่าน Corvantis</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>BasicSettingsGroup</name>
    <message>
        <source>Basic Settings</source>
        <translation>การตั้งค่าพื้นฐาน</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>ความละเอียดและ FPS</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>ค่าเหล่านี้เป็นค่าการสตรีมแบบกำหนดเองที่คงที่ ค่าสำเร็จรูปที่ตรวจพบจะแสดงขนาดพิกเซลของแต่ละจอภาพ และไม่ปรับตามหน้าต่าง ใช้เมนูการตั้งค่าจอแสดงผลของพีซีเพื่อจับคู่อัตโนมัติบนจอภาพที่คุณเริ่มสตรีม</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>การตั้งค่าสูงเกินกว่าที่พีซีหรือการเชื่อมต่อเครือข่ายรองรับอาจทำให้เกิดการหน่วง ภาพกระตุก หรือข้อผิดพลาด การรองรับของตัวถอดรหัสจะตรวจสอบบนจอภาพที่เลือกเมื่อเริ่มสตรีม</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>ดั้งเดิม: %1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>ดั้งเดิม (ไม่รวมรอยบาก): %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>กำหนดเอง (%1 FPS)</translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation>บิตเรตวิดีโอ:</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>บิตเรตวิดีโอ: %1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>ลดบิตเรตเมื่อการเชื่อมต่อช้า เพิ่มบิตเรตเพื่อให้ภาพคมชัดขึ้น</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>ใช้ค่าเริ่มต้น (%1 Mbps)</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>โหมดการแสดงผล</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>เต็มหน้าจอมักให้ประสิทธิภาพดีที่สุด แต่หน้าต่างไร้ขอบอาจทำงานได้ดีกว่ากับฟีเจอร์อย่าง macOS Spaces, Alt+Tab, เครื่องมือจับภาพหน้าจอ, โอเวอร์เลย์บนหน้าจอ ฯลฯ</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>หน้าต่างไร้ขอบ</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>หน้าต่าง</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(แนะนำ)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>การปิด V-Sync ช่วยให้ความหน่วงการเรนเดอร์ต่ำกว่าหนึ่งเฟรม แต่อาจเห็นภาพฉีกขาด</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>การควบคุมจังหวะเฟรม</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>การควบคุมจังหวะเฟรมช่วยลดอาการกระตุกเล็ก ๆ โดยหน่วงเฟรมที่มาเร็วเกินไป</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>GeForce Experience ไม่รองรับความละเอียดที่กำหนดเองอย่างเป็นทางการ จึงจะไม่ตั้งความละเอียดจอแสดงผลของโฮสต์ให้ คุณต้องตั้งค่าเองขณะอยู่ในเกม</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>ความละเอียดที่ไคลเอนต์หรือพีซีโฮสต์ไม่รองรับอาจทำให้เกิดข้อผิดพลาดในการสตรีม</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>ป้อนความละเอียดที่กำหนดเอง:</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>ป้อนอัตราเฟรมที่กำหนดเอง:</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>เล่นเกมบนเว็บ</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>เชื่อมต่อกับพีซีเกม</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>บังคับปิดพีซีเกมมิ่งเครื่องนี้ (ต้องยืนยัน)</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>ปิดการแจ้งเตือนนี้</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>เหลือ %1 นาที %2 วินาที</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>กำลังเริ่มในเบื้องหลัง</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>กำลังเตรียมเปิด %1…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>พีซีเครื่องนี้ถูกนำออกแล้ว เลือกพีซีเพื่อเริ่มอีกครั้ง</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>%1 พร้อมเชื่อมต่อแล้ว เล่นเกมให้จบเมื่อไหร่ก็ได้</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>%1 ไม่ออนไลน์แล้ว กลับไปที่พีซีเกมมิ่งเพื่อตรวจสอบสถานะ</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>%1 ออนไลน์อยู่ แต่ไม่รองรับเวอร์ชันเซิร์ฟเวอร์สตรีมของเครื่องนี้</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>%1 กำลังเริ่มทำงาน — เล่นเกมบนเว็บระหว่างรอได้</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>ป้อนบัญชีเปิดเครื่องเพื่อเปิด %1</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>%1 ตอบสนองแล้ว กำลังตรวจสอบบริการสตรีม…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>หยุดติดตามการเริ่มต้นแล้ว ตรวจสอบสถานะพีซีก่อนเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>กำลังเตรียมบังคับปิด %1…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>บริการสตรีมยังไม่พร้อม ตรวจสอบพีซีแล้วลองอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>ปิดกล้องแล้ว</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>กล้องที่เลือกใช้งานไม่ได้ เลือกกล้องในการตั้งค่า</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>ไม่พบกล้องในเครื่อง</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>กำลังเปิดกล้อง…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>กล้องนี้ไม่รองรับความละเอียด/อัตราเฟรมที่เลือก เลือกโหมดที่รองรับ</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>เข้าถึงกล้องไม่สำเร็จ ตรวจสอบสิทธิ์และดูว่ามีแอปพลิเคชันอื่นใช้กล้องอยู่หรือไม่</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>กล้องถูกตัดการเชื่อมต่อหรือถูกเพิกถอนสิทธิ์เข้าถึง</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>ใช้กล้องไม่ได้ เปิดใช้ camera passthrough บนโฮสต์ Linux แล้วเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>โฮสต์นี้ไม่รองรับโหมดกล้องที่เลือก</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 กำลังสลับช่องทางส่งภาพกล้อง…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>กล้องเปิด - %1x%2 สูงสุด %3 FPS · %4 - Ctrl+Alt+Shift+B: ปิด</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>การจับภาพหรืออัปโหลดจากกล้องหยุดคืบหน้า</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>กำหนดค่าเซสชันกล้องไม่ได้</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>กล้องเริ่มต้น</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>ภาพจากกล้องไม่ตรงกับความละเอียดหรือรูปแบบที่เลือก</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>เฟรมกล้องเกินขีดจำกัดของโหมดที่เลือก</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>เข้ารหัสภาพกล้องไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>เข้ารหัสภาพกล้องด้วยฮาร์ดแวร์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>ตัวเข้ารหัสกล้องให้ผลลัพธ์ที่ไม่คาดคิด</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>เริ่มกล้องแบบบีบอัดไม่ได้</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>Camera passthrough (โฮสต์ Linux)</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>กล้องที่บันทึกไว้ (รีเฟรชเพื่อดู)</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>กล้องเริ่มต้น</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>รีเฟรชรายการกล้อง</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>ระหว่างสตรีม กด Ctrl+Alt+Shift+B เพื่อเปิดหรือปิดกล้อง กล้องจะปิดอยู่เมื่อเริ่มทุกเซสชัน ต้องมี Qt 6.4+ Multimedia และกล้องเสมือนที่กำหนดค่าไว้บนโฮสต์ Linux ใช้สตรีม H.264/H.265 ของกล้องหากมี มิฉะนั้นใช้ H.264 แบบฮาร์ดแวร์ แล้วจึงใช้ JPEG เพื่อความเข้ากันได้ สถานะกล้องจะแสดงเส้นทางที่เลือก โหมดที่สูงขึ้นต้องมีความสามารถของกล้องที่ตรงกัน และปริมาณงานของไคลเอนต์ โฮสต์ และเครือข่ายที่เพียงพอ</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>ความละเอียดและอัตราเฟรมของกล้อง</translation>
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
        <translation>ไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.</source>
        <translation>ต้องปิดโฮสต์ก่อนเปิดแอปนี้ในโหมด Bare Metal หลังปิดแล้ว ให้รอ 6 นาทีก่อนเปิดโฮสต์ Bare Metal อีกครั้ง</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>เล่นเกมต่อ</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>ออกจากเกม</translation>
    </message>
</context>
<context>
    <name>ClassicPcGrid</name>
    <message>
        <source>WEB</source>
        <translation>เว็บ</translation>
    </message>
</context>
<context>
    <name>CliHost</name>
    <message>
        <source>Failed to connect to %1</source>
        <translation>เชื่อมต่อกับ %1 ไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>ยังไม่ได้จับคู่คอมพิวเตอร์ %1 โปรดเปิด Corvantis Client เพื่อจับคู่ก่อนดึงรายการเกม</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>กำลังเชื่อมต่อกับพีซี...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>กำลังจับคู่... โปรดป้อน &apos;%1&apos; บน %2</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>จับคู่สำเร็จแล้ว</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 จับคู่ไว้แล้ว</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>จับคู่ %1 ซึ่งเป็นพีซีที่ %2 เป็นพีซีแยกต่างหากแล้ว: เครื่องนี้เป็นพีซีคนละเครื่องกับ %3 ซึ่งคงไว้ตามเดิม หาก %3 ไม่มีอยู่แล้ว ให้ลบออกใน Corvantis Client</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>กำลังเชื่อมต่อกับพีซี...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>กำลังออกจากแอป...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>ไม่พบแอปพลิเคชัน %1</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>กำลังเชื่อมต่อกับพีซี...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>กำลังโหลดรายการแอป...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>ต้องการออกจาก %1 ใช่หรือไม่? ความคืบหน้าที่ไม่ได้บันทึกจะหายไป</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>ยังไม่ได้จับคู่คอมพิวเตอร์ %1 โปรดเปิด Corvantis Client เพื่อจับคู่ก่อนสตรีม</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>ออกจากแอปไม่สำเร็จ สาเหตุ: %1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>ข้อมูลระบุตัวตนของ %1 เปลี่ยนไป: ไม่ได้แสดงใบรับรองที่ใช้ตอนจับคู่แล้ว หากติดตั้งใหม่ ให้จับคู่อีกครั้งด้วย &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; แล้วป้อน PIN นั้นบนโฮสต์ มิฉะนั้นให้ลบออกใน Corvantis Client</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>%1 ไม่ตอบกลับที่ %2: พีซีที่ใช้ที่อยู่นั้นคือ %3 ซึ่งเป็นพีซีอีกเครื่องในรายชื่อของคุณ หาก %1 ไม่มีอยู่แล้ว ให้ลบออกใน Corvantis Client</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>ขณะนี้ %1 ตอบกลับด้วย ID ที่ใช้ตั้งชื่อข้อมูลที่ไคลเอนต์นี้เก็บไว้เกี่ยวกับเครื่องนั้นไม่ได้ จึงคงรายการไว้ตามเดิม</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>พีซีที่ %1 ตอบกลับด้วยข้อมูลระบุตัวตนของ %2 ซึ่งเป็นพีซีอีกเครื่องในรายชื่อของคุณ จึงไม่ได้เพิ่มพีซีเครื่องนี้ และคง %2 ไว้ตามเดิม พีซีแต่ละเครื่องต้องมีข้อมูลระบุตัวตนของตัวเอง: ตรวจสอบซอฟต์แวร์โฮสต์บนพีซีที่ %1 แล้วจับคู่อีกครั้ง</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>ขณะนี้ %1 ตอบกลับด้วยข้อมูลระบุตัวตนของ %2 ซึ่งเป็นพีซีอีกเครื่องในรายชื่อของคุณ จึงคงรายการทั้งสองไว้ตามเดิม พีซีแต่ละเครื่องต้องมีข้อมูลระบุตัวตนของตัวเอง: ตรวจสอบซอฟต์แวร์โฮสต์บน %1 แล้วจับคู่อีกครั้ง</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>พีซีที่ %1 ตอบกลับด้วยข้อมูลระบุตัวตนของ %2 แต่เป็นพีซีอีกเครื่องหนึ่ง จึงไม่ได้จับคู่พีซีเครื่องนี้แต่อย่างใด และคง %2 ไว้ตามเดิม พีซีแต่ละเครื่องต้องมีข้อมูลระบุตัวตนของตัวเอง: ตรวจสอบซอฟต์แวร์โฮสต์บนพีซีที่ %1 แล้วจับคู่อีกครั้ง</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>ไม่ทราบ</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>ออนไลน์</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ออฟไลน์</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>จับคู่แล้ว</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>ยังไม่จับคู่</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>ชื่อ: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>สถานะ: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>ที่อยู่ที่ใช้งาน: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>ที่อยู่ภายใน: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>ที่อยู่ระยะไกล: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>ที่อยู่ IPv6: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>ที่อยู่ที่ระบุเอง: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>ที่อยู่ MAC: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>สถานะการจับคู่: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID เกมที่กำลังทำงาน: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>พอร์ต HTTPS: %1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>เริ่มปิดระบบไม่ได้</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>การเลือกพีซีไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>พีซีเครื่องนี้ออฟไลน์อยู่</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>พีซีเครื่องนี้ไม่รองรับการปิดโฮสต์</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>ไม่มีที่อยู่ที่เข้าถึงได้สำหรับพีซีเครื่องนี้</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>ไม่มีใบรับรองของโฮสต์ จับคู่กับพีซีเครื่องนี้ก่อนแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>การปิดโฮสต์ต้องใช้ข้อมูลรับรอง Sunshine ที่บันทึกไว้สำหรับพีซีเครื่องนี้ ใช้ &quot;จัดการข้อมูลรับรอง&quot; เพื่อบันทึกข้อมูลรับรองแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>ไม่ได้รับการยืนยันการปิดเครื่อง: %1 ไม่ตอบสนอง อาจปิดอยู่แล้ว หรือเข้าถึงจากเครือข่ายนี้ไม่ได้</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>ข้อมูลระบุตัวตนเปลี่ยนไป</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>ข้อมูลระบุตัวตนขัดแย้ง</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Username</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>กำลังบันทึก…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ล้าง</translation>
    </message>
</context>
<context>
    <name>CustomValueDialog</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>ป้อนจำนวนเต็มตั้งแต่ %1 ถึง %2</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>ต้องการนำ &apos;%1&apos; ออกใช่หรือไม่?</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>พีซีเครื่องนี้อยู่ที่ %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>พีซีเครื่องนี้ไม่พร้อมใช้งานแล้ว ยกเลิกแล้วเลือกอีกครั้ง</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>เลือกการตั้งค่าจอแสดงผลสำหรับอุปกรณ์ไคลเอนต์นี้และพีซีเครื่องนี้ การจับคู่อัตโนมัติจะใช้หน้าจอที่คุณเริ่มสตรีม ที่ 60 Hz / 60 FPS และจะตรวจซ้ำก่อนทุกสตรีม ไม่ตรวจระหว่างเล่น</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>นี่คือแอปพลิเคชัน VM ที่ผ่านพร็อกซี หากต้องการจับคู่จอแสดงผลอัตโนมัติ ให้จับคู่กับรายการโฮสต์ของ VM นั้นเองและใช้การตั้งค่าจอแสดงผลที่นั่น จอแสดงผลของพีซีเกมมิ่งจริงจะไม่เปลี่ยน สำหรับการเชื่อมต่อนี้ ให้ตั้งค่าจอแสดงผลของเกสต์และความละเอียดของไคลเอนต์เอง</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>ระบุจอภาพปัจจุบันพร้อมโหมดพิกเซลดั้งเดิมไม่ได้ ตรวจสอบการเชื่อมต่อจอแล้วลองอัตโนมัติอีกครั้ง หรือเลือกแบบกำหนดเอง</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>การตั้งค่าด้วยตนเองจะคงความละเอียดและ FPS จากการตั้งค่าไคลเอนต์ บนโฮสต์ ให้เปิดการตั้งค่าจอแสดงผลของระบบปฏิบัติการ เลือกจอที่ใช้สตรีม (VDD บน Windows) แล้วเลือกความละเอียดเดียวกัน เริ่มที่ 60 Hz และ 60 FPS คุณเปลี่ยนตัวเลือกนี้ภายหลังได้ในเมนูการตั้งค่าจอแสดงผลของพีซี</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>กำลังใช้การตั้งค่าสตรีมที่คุณกำหนดเอง</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>กำลังตรวจสอบพีซีที่เลือกก่อนใช้ %1 × %2 ที่ 60 Hz…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>โฮสต์ไม่รองรับความละเอียด %1 × %2 ของหน้าจอคุณที่ 60 Hz เลือกความละเอียดที่รองรับด้านล่าง (อัตราส่วนที่ใกล้ที่สุดอยู่ก่อน) หรือตั้งค่าทั้งสองฝั่งเองในการตั้งค่าจอแสดงผลและการตั้งค่าไคลเอนต์</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>จับคู่ไคลเอนต์และโฮสต์ที่ %1 × %2 ที่ 60 Hz / 60 FPS แล้ว</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>จอภาพของไคลเอนต์เปลี่ยนขณะที่คำขอของโฮสต์ยังค้างอยู่ โหมดของโฮสต์อาจเปลี่ยนไปแล้ว ตรวจสอบหรือลองอัตโนมัติอีกครั้งสำหรับจอภาพที่แสดงด้านบน</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>จอภาพของไคลเอนต์เปลี่ยนไป การจับคู่อัตโนมัติจะใช้จอภาพที่แสดงด้านบน ลองอีกครั้งเพื่อตรวจสอบโหมดที่รองรับ</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>ต้องใช้การเชื่อมต่อโฮสต์ที่จับคู่แล้วและยืนยันใบรับรองแล้ว จับคู่กับพีซีเครื่องนี้ก่อนใช้การจับคู่อัตโนมัติ</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>กำลังใช้และยืนยันโหมดจอแสดงผลของโฮสต์…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>กำลังตรวจสอบโหมดที่รองรับบนจอแสดงผลของโฮสต์ที่เลือก…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>ไม่ได้รับการยืนยันการเปลี่ยนจอแสดงผล อาจมีผลไปแล้ว ตรวจสอบการตั้งค่าจอแสดงผลของโฮสต์ก่อนลองอีกครั้ง หรือดำเนินการต่อด้วยการตั้งค่าไคลเอนต์แบบกำหนดเอง</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>โฮสต์นี้ไม่ได้ให้รายการโหมดจอแสดงผลที่ยืนยันแล้ว อัปเดตเป็นโฮสต์ที่รองรับการจับคู่จอแสดงผล หรือตั้งค่าด้วยตนเอง: เลือกจอที่ใช้สตรีมในการตั้งค่าจอแสดงผลของโฮสต์ แล้วตั้งความละเอียดเดียวกันและ 60 FPS ในการตั้งค่าไคลเอนต์</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>โฮสต์นี้ไม่ได้ให้รายการโหมดจอแสดงผลที่เข้ากันได้ อัปเดตโฮสต์เป็นรุ่นที่รองรับการจับคู่จอแสดงผล หรือตั้งค่าด้วยตนเอง: เลือกจอที่ใช้สตรีมในการตั้งค่าจอแสดงผลของโฮสต์ แล้วตั้งความละเอียดเดียวกันและ 60 FPS ในการตั้งค่าไคลเอนต์</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>การตอบกลับเรื่องจอแสดงผลไม่ตรงกับโฮสต์ที่เลือก จะไม่มีการเริ่มสตรีมโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>โฮสต์จับคู่จอแสดงผลนี้ไม่ได้ ให้ตั้งค่าด้วยตนเองหรือลองอีกครั้งเมื่อโฮสต์ว่าง</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>ไม่สามารถควบคุมจอแสดงผลอัตโนมัติได้ กำหนดค่าจอแสดงผลของโฮสต์และความละเอียดของไคลเอนต์เอง</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>โฮสต์ส่งข้อมูลระบุจอแสดงผลมาไม่ครบ ให้ตั้งค่าด้วยตนเอง</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>โฮสต์ไม่ได้ยืนยันความละเอียดและอัตรารีเฟรชที่ขอ ตรวจสอบการตั้งค่าจอแสดงผลของโฮสต์เอง</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>โฮสต์ส่งรายการโหมดที่ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>%1 × %2 at 60 Hz</source>
        <translation>%1 × %2 ที่ 60 Hz</translation>
    </message>
</context>
<context>
    <name>DisplayMatchDialog</name>
    <message>
        <source>Display Setup</source>
        <translation>การตั้งค่าจอแสดงผล</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>จอภาพ %1: %2 × %3 พิกเซลดั้งเดิม ค่าเริ่มต้นอัตโนมัติ: 60 Hz / 60 FPS</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>จอภาพ %1: ไม่มีโหมดพิกเซลดั้งเดิม ให้ตั้งค่าด้วยตนเองหรือลองอีกครั้งหลังตรวจสอบการเชื่อมต่อจอ</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>จำไว้สำหรับหน้าจอและพีซีนี้</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>จอแสดงผลของโฮสต์อาจดับไปชั่วครู่ การยกเลิกตอนนี้ไม่สามารถย้อนการเปลี่ยนโหมดที่โฮสต์ยอมรับไปแล้ว</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>จับคู่อัตโนมัติ (แนะนำ)</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>ตั้งค่าด้วยตนเอง</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>ใช้ความละเอียดที่รองรับซึ่งเลือกไว้</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>ใช้การตั้งค่าด้วยตนเองสำหรับพีซีเครื่องนี้</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>ลองจับคู่อัตโนมัติอีกครั้ง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>FileTransferManager</name>
    <message>
        <source>Cannot clear local download state; restore its destination access first.</source>
        <translation>ล้างสถานะการดาวน์โหลดในเครื่องไม่ได้ ให้คืนสิทธิ์เข้าถึงปลายทางก่อน</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>ล้างประวัติการถ่ายโอนที่บันทึกไว้ไม่ได้</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>ขีดจำกัดคิวการถ่ายโอน</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>ไม่มีประวัติที่ไม่ใช้งานให้ล้าง การถ่ายโอนที่กำลังทำงานและอยู่ในคิวจะยังคงอยู่</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>บันทึกคำสั่งล้างประวัติไม่ได้ ให้คืนสิทธิ์เข้าถึงที่เก็บข้อมูลของไคลเอนต์ก่อนล้าง</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>ล้าง %1 รายการที่ไม่ใช้งานแล้ว การถ่ายโอนที่กำลังทำงานและอยู่ในคิวยังดำเนินต่อ ไฟล์ที่เสร็จแล้วยังคงอยู่</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>ตรวจทาน: ไฟล์ใหม่ %1 ไฟล์, สำเนาแบบเก็บทั้งคู่ %2, ข้าม %3, แทนที่ %4, โฟลเดอร์ %5</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>ข้อมูลระบุตัวตนหรือการจับคู่ของโฮสต์เปลี่ยนไป เลือกโฮสต์ที่ต้องการอีกครั้ง</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>ปิดไคลเอนต์แล้ว เซสชันโฮสต์ที่เก็บไว้จะหมดอายุโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>คิวการถ่ายโอนเต็มแล้ว ล้างรายการที่เสร็จแล้วก่อนเพิ่มรายการใหม่</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>โฮสต์ที่เลือกไม่พร้อมใช้งานหรือไม่ได้จับคู่แล้ว</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>โฮสต์ที่เลือกเปลี่ยนไประหว่างการให้สิทธิ์เข้าถึงไฟล์ เลือกอีกครั้ง</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>การเลือกไฟล์</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>โฮสต์ไม่พร้อมใช้งานหรือยังไม่จับคู่</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>กำลังอ่านโฟลเดอร์โฮสต์ที่ได้รับอนุญาต…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>ข้อมูลระบุตัวตนของโฮสต์เปลี่ยนไป รีเฟรชก่อนดาวน์โหลด</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>เลือกโฟลเดอร์ปลายทางในเครื่องที่มีอยู่</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>%1 รายการ ละเว้นรายการที่ไม่รองรับ %2 รายการ</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>กำลังแสดงรายการหนึ่งหน้า ใช้ &quot;ถัดไป&quot; เพื่อดูต่อ</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>ข้อมูลระบุตัวตนของโฮสต์เปลี่ยนไประหว่างการเลือกโฟลเดอร์</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>โฟลเดอร์ไม่สมบูรณ์หรือเกินขีดจำกัด ให้เลือกไฟล์ที่รองรับทีละไฟล์</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>ไฟล์ manifest ของโฟลเดอร์โฮสต์ไม่ถูกต้องหรือย้ายข้ามระบบไม่ได้</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>บันทึกแผนการดาวน์โหลดทั้งหมดไม่ได้ คืนค่าที่เก็บข้อมูลแล้วเริ่มไคลเอนต์ใหม่</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>เพิ่มการดาวน์โหลดโฟลเดอร์ลงในคิวแล้ว</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>กำลังรอยกเลิกข้อมูลที่โฮสต์เก็บไว้…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>ยกเลิกในเครื่องแล้ว เซสชันโฮสต์ที่ยังไม่ยืนยันจะหมดอายุโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>หยุดชั่วคราวก่อนอัปโหลด</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>กำลังลองยกเลิกที่ค้างอยู่อีกครั้ง…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>กำลังรอดำเนินการต่อ…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>ดำเนินการต่อไม่ได้: โฮสต์ไม่พร้อมใช้งานหรือการจับคู่เปลี่ยนไป</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>ข้อมูลระบุตัวตนของโฮสต์เปลี่ยนไป รีเฟรชไฟล์ของโฮสต์</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>ลองอีกครั้งไม่ได้: โฮสต์ไม่พร้อมใช้งานหรือการจับคู่เปลี่ยนไป เลือกโฮสต์ที่ต้องการอีกครั้ง</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>อัปเดตตำแหน่งต้นทางแล้ว การดำเนินการต่อจะยืนยันเนื้อหาต้นฉบับ</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>อัปเดตสิทธิ์เข้าถึงโฟลเดอร์แล้ว การดำเนินการต่อจะยืนยันไฟล์ที่เริ่มไว้ก่อนหน้า</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>อัปเดตสิทธิ์เข้าถึงปลายทางแล้ว การดำเนินการต่อจะตรวจสอบพื้นที่พักไฟล์เดิม ความเป็นเจ้าของไดเรกทอรี และเนื้อหาก่อนทำต่อ</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>บันทึกสถานะการกู้คืนการถ่ายโอนไม่ได้ คืนค่าที่เก็บข้อมูลในเครื่องและสิทธิ์ แล้วเริ่มไคลเอนต์ใหม่</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>สร้างไดเรกทอรีประวัติการถ่ายโอนไม่ได้</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>ล็อกประวัติการถ่ายโอนไม่ได้ ไคลเอนต์อื่นอาจกำลังใช้อยู่</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>เปิดล็อกประวัติการถ่ายโอนไม่ได้</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>อ่านการล้างประวัติที่ค้างอยู่ไม่ได้</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>การล้างประวัติที่ค้างอยู่ไม่ถูกต้อง ให้เก็บข้อมูลกู้คืนไว้</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>ข้อมูลระบุการถ่ายโอนที่ล้างแล้วไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>กู้คืนแผนโฟลเดอร์ไม่ได้</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>แผนโฟลเดอร์ที่บันทึกไว้ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>ข้อมูลระบุแผนโฟลเดอร์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>คืนค่าแผนโฟลเดอร์ไม่ได้</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>ยืนยันแผนโฟลเดอร์ที่กู้คืนไม่ได้</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>คิวการถ่ายโอนที่บันทึกไว้เกินขีดจำกัด</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>การยกเลิกถูกขัดจังหวะ การดำเนินการต่อจะลองยกเลิกอีกครั้ง ไม่ใช่อัปโหลด</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>ไม่ทราบว่าการอัปโหลดครั้งก่อนเสร็จหรือไม่ ตรวจสอบปลายทางก่อนลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>คืนค่าการถ่ายโอนแล้ว ดำเนินการต่อเพื่อตรวจสอบสิทธิ์เข้าถึงโฮสต์และต้นทาง</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>โฟลเดอร์มีชื่อไฟล์ที่ไม่รองรับหรือสงวนไว้</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>ไม่รองรับโฟลเดอร์ที่มีลิงก์หรือไฟล์พิเศษ</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>โฟลเดอร์เกินขีดจำกัด 4096 รายการ 32 ระดับ หรือความยาวพาธ</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>คิวการถ่ายโอนเต็มแล้ว</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>บันทึกแผนโฟลเดอร์ทั้งหมดไม่ได้ ไม่มีการส่งข้อมูลโฟลเดอร์</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>บันทึกแผนโฟลเดอร์ให้เสร็จไม่ได้</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>โฟลเดอร์นี้ใหญ่เกินกว่าจะถ่ายโอนในครั้งเดียว: %1 รายการในโฟลเดอร์ใช้พื้นที่มากกว่า %2 MiB ที่ไคลเอนต์บันทึกได้สำหรับหนึ่งโฟลเดอร์ ถ่ายโอนโฟลเดอร์ย่อยทีละโฟลเดอร์</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>การถ่ายโอนรายการหนึ่งใหญ่เกินกว่าจะบันทึกได้ และจะไม่ได้รับการกู้คืนหลังรีสตาร์ต</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>อ่านการถ่ายโอนที่บันทึกไว้บางรายการไม่ได้ จึงไม่แสดง</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>กู้คืนการเสร็จสิ้นในเครื่องที่ยืนยันแล้ว</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>ยกเลิกการดาวน์โหลดแล้ว</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>สร้างโฟลเดอร์ในเครื่องแล้ว</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>ข้ามไฟล์ในเครื่องที่มีอยู่แล้ว</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>กำลังเตรียมสแนปช็อตการดาวน์โหลดของโฮสต์ที่เปลี่ยนแปลงไม่ได้…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>ดาวน์โหลดและยืนยัน checksum แล้ว</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>สแนปช็อตการดาวน์โหลดหมดอายุหรือถูกปล่อยแล้ว รีเฟรชไฟล์ของโฮสต์และเลือกดาวน์โหลดใหม่</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>ข้อมูลระบุสแนปช็อตการดาวน์โหลดเปลี่ยนไป</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>ชิ้นส่วนการดาวน์โหลดไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>กำลังรับสแนปช็อตที่ยืนยันแล้ว…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>ดาวน์โหลดเสร็จและยืนยันแล้ว</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>ปิดไคลเอนต์แล้ว เซสชันโฮสต์ที่เก็บไว้จะหมดอายุโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>กำลังอัปโหลด…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>กำลังอัปโหลดไปยังโฮสต์รุ่นเก่า ไม่สามารถยืนยันการจัดเก็บได้</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>โฮสต์กำลังบันทึกและยืนยันไฟล์…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>การถ่ายโอนหมดเวลาโดยเครือข่ายไม่คืบหน้า</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>ใบรับรองของโฮสต์เปลี่ยนไป ตรวจสอบโฮสต์แล้วจับคู่อีกครั้ง</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>การตอบกลับของโฮสต์ใหญ่เกินไป</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>หยุดชั่วคราว การดำเนินการต่อจะตรวจสอบออฟเซ็ตที่โฮสต์ได้รับ</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>ยกเลิกในเครื่องแล้ว แต่ยืนยันการยกเลิกบนโฮสต์ไม่ได้</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>หยุดในเครื่องแล้ว แต่ยืนยันการยกเลิกบนโฮสต์ไม่ได้ ข้อมูลที่เก็บไว้จะหมดอายุ</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>ยกเลิกแล้ว โฮสต์อาจบันทึกไฟล์นี้ไปแล้ว ตรวจสอบก่อนลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>ยกเลิกแล้ว</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>สร้างการเชื่อมต่อโฮสต์แบบตรึงใบรับรองไม่ได้ ตรวจสอบการเชื่อมต่อและการจับคู่</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>บันทึกสถานะการกู้คืนการถ่ายโอนไม่ได้ คืนค่าที่เก็บข้อมูลในเครื่องและเริ่มไคลเอนต์ใหม่ก่อนดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>ยกเลิกในเครื่องแล้ว ข้อมูลโฮสต์ที่ยังไม่ยืนยันจะหมดอายุ</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>ไฟล์เกินช่วงตัวนับไบต์ของโปรโตคอล</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>กำลังตรวจสอบการถ่ายโอนที่โฮสต์เก็บไว้…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>อ่านโฟลเดอร์ที่เลือกไม่ได้</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>อ่านไฟล์ปกติที่เลือกไม่ได้</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>กำลังตรวจสอบการตั้งค่าอัปโหลดของโฮสต์…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>การอัปโหลดโฟลเดอร์ต้องใช้โฮสต์รุ่นใหม่</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>โฮสต์ไม่รองรับเซสชันการถ่ายโอนนี้แล้ว ตรวจสอบปลายทางก่อนเริ่มใหม่</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>โฟลเดอร์ที่โฮสต์กำหนด (โฮสต์รุ่นเก่า)</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>กำลังเตรียม checksum ของไฟล์…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>โฮสต์ปฏิเสธคำขอ (%1): %2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>อัปโหลดไม่สำเร็จ (HTTP %1): %2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>โฮสต์ไม่ได้ส่งการตั้งค่าอัปโหลดที่ถูกต้อง ตรวจสอบการจับคู่และอัปเดตโฮสต์</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>การถ่ายโอนไฟล์ถูกปิดใช้งานบนโฮสต์ เปิดใช้งานใน Web UI แล้วเริ่มใหม่</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>ไฟล์เกินขีดจำกัดขนาดอัปโหลดของโฮสต์ (%1 MiB)</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>การตรวจทานการอัปโหลดและการจัดการไฟล์ซ้ำต้องใช้โฮสต์รุ่นใหม่</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>ขนาดชิ้นส่วนของโฮสต์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>อ่านไฟล์ต้นทางไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>ไฟล์ต้นทางมีขนาดใหญ่ขึ้นระหว่างเตรียมอัปโหลด</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>ไฟล์ต้นทางเปลี่ยนไประหว่างเตรียมอัปโหลด บันทึกไฟล์แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>เนื้อหาต้นทางเปลี่ยนไป คืนไฟล์ต้นฉบับเพื่อดำเนินการต่อ หรือยกเลิกการถ่ายโอนนี้แล้วเลือกไฟล์อีกครั้ง</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>ตรวจทาน: %1 รอการอนุมัติจากคุณ</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>ตรวจทานการอัปโหลดไม่ได้: %1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>เซสชันการถ่ายโอนหมดอายุหรือโฮสต์เริ่มใหม่ ตรวจสอบปลายทางก่อนลองอีกครั้งเป็นการอัปโหลดใหม่</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>การตอบกลับของเซสชันการถ่ายโอนไม่ถูกต้อง ดำเนินการต่อเพื่อตรวจสอบสถานะโฮสต์</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>ข้อมูลเมตาของโฟลเดอร์โฮสต์ไม่ตรงกับรายการที่เลือก</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>ข้อมูลเมตาการถ่ายโอนของโฮสต์ไม่ตรงกับต้นทาง ไม่มีการส่งข้อมูลเพิ่ม</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>ยกเลิกแล้ว โฮสต์ลบการอัปโหลดที่ยังไม่เสร็จแล้ว</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>ข้ามไฟล์ที่มีอยู่ ไม่มีการแทนที่</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>โฮสต์ไม่ได้ส่งชื่อไฟล์ที่บันทึก</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>สร้างและบันทึกโฟลเดอร์บนโฮสต์แล้ว</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>อัปโหลดและยืนยัน checksum แล้ว ได้รับการยืนยันการเสร็จสิ้นจากโฮสต์แล้ว</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>การถ่ายโอนของโฮสต์อยู่ในสถานะ %1 การลองอีกครั้งจะเริ่มอัปโหลดใหม่</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>สถานะเซสชันโฮสต์ไม่คาดคิด ดำเนินการต่อเพื่อตรวจสอบสถานะ</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>ออฟเซ็ตการถ่ายโอนของโฮสต์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>โฮสต์ไม่ได้ยืนยันการรับชิ้นส่วนครบ ดำเนินการต่อเพื่อตรวจสอบสถานะ</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>คืนไฟล์ต้นทางต้นฉบับก่อนดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>กำลังยืนยันต้นทางต้นฉบับก่อนดำเนินการต่อ…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>หยุดในเครื่องแล้ว แต่โฮสต์ไม่ได้ยืนยันการยกเลิก เซสชันที่เก็บไว้จะหมดอายุ</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>การถ่ายโอนถูกขัดจังหวะ: %1 การดำเนินการต่อจะตรวจสอบสถานะโฮสต์ก่อน</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>ต้นทางเปลี่ยนไปหรืออ่านไม่ได้แล้ว คืนไฟล์ต้นฉบับก่อนดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>อ่านไฟล์ต้นทางไม่ได้ คืนสิทธิ์เข้าถึงก่อนดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>โฮสต์ปฏิเสธการอัปโหลด</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>โฮสต์ไม่ได้ยืนยันการอัปโหลดที่สมบูรณ์ ตรวจสอบปลายทางก่อนลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>checksum ของโฮสต์ไม่ตรงกัน ตรวจสอบปลายทางและต้นทางก่อนลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>อัปโหลดและยืนยัน checksum แล้ว</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>อัปโหลดแล้ว โฮสต์รุ่นเก่าไม่ยืนยันเนื้อหาที่จัดเก็บ อัปเดตโฮสต์เพื่อให้ยืนยันได้</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation> โฮสต์อาจบันทึกไฟล์ไปแล้ว ตรวจสอบก่อนลองอีกครั้ง</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>การตอบกลับของโฮสต์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>โฮสต์นี้ไม่มีการถ่ายโอนไฟล์ ต้องใช้ Corvantis Host ที่เปิดใช้งานการถ่ายโอนไฟล์ใน Web UI</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>โฮสต์ไม่ได้ระบุเหตุผล</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>เกมบนเว็บ</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>เล่นเกมง่าย ๆ ที่นี่ระหว่างที่พีซีเริ่มทำงานหรือกู้คืน GPU</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>เกมบนเว็บไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>กำลังหาเกมถัดไปของคุณ</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>กำลังโหลดคลังเกม…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>เกมบนเว็บ</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>เล่นเกม</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>ทำงานบนอุปกรณ์นี้</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>ตัวเรนเดอร์เว็บหยุดทำงาน เปิดเกมใหม่เพื่อลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>เล่นเกมระหว่างรอ</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>เกมนี้มีที่อยู่ไม่ถูกต้องหรือไม่มีที่อยู่</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>ยังไม่ได้ติดตั้งเว็บเอนจิน เลือกวิธีติดตั้ง:</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>Corvantis Client รุ่นนี้ไม่มีการรองรับเกม</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>กำลังติดตั้ง...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>ติดตั้งผ่านตัวจัดการแพ็กเกจ</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>กำลังติดตั้ง... (อาจมีการขอรหัสผ่าน)</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>กำลังดาวน์โหลด...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>ดาวน์โหลดรันไทม์ (อัตโนมัติ)</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>กำลังดาวน์โหลดรันไทม์สำหรับเกม...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>มีเกม %1 เกม</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ ปิดเกม</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>ไม่สามารถโหลดเกมนี้ได้</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>กำลังโหลดเกม…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>ไม่สามารถโหลดเกมนี้ได้</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>กลับไปที่เกม</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>การแมปเกมแพด</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>การตั้งค่าเกมแพด</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>สลับปุ่ม A/B และ X/Y ของเกมแพด</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>เปลี่ยนเกมแพดเป็นรูปแบบปุ่มแบบ Nintendo</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>บังคับให้เกมแพด #1 เชื่อมต่ออยู่เสมอ</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>บังคับให้เกมแพดหนึ่งตัวเชื่อมต่อกับโฮสต์อยู่เสมอ แม้ไม่มีเกมแพดเชื่อมต่อกับพีซีเครื่องนี้จริง</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>เปิดใช้ตัวเลือกนี้เฉพาะเมื่อสตรีมเกมที่ไม่รองรับการเชื่อมต่อเกมแพดหลังเริ่มเกม</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>เปิดใช้การควบคุมเมาส์ด้วยเกมแพดโดยกดปุ่ม &apos;Start&apos; ค้างไว้</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>ประมวลผลอินพุตเกมแพดเมื่อ Corvantis Client อยู่ในเบื้องหลัง</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>ให้ Corvantis Client รับอินพุตเกมแพดได้แม้ไม่ใช่หน้าต่างที่โฟกัสอยู่</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>ส่งต่อจอยสติ๊กและพวงมาลัย (ตัวอย่าง)</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>การตอบสนองแรงสะท้อนมาตรฐานของจอยสติ๊ก/พวงมาลัย</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>แมปแป้นเหยียบแบบสไลเดอร์แยกเป็นเบรกและคันเร่ง</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>สำหรับแกนแป้นเหยียบ DirectInput Slider 0/1: แมป Slider 0 เป็น ABS_BRAKE ของ Linux และ Slider 1 เป็น ABS_GAS ของ Linux เปิดใช้เมื่อแป้นเหยียบ PXN แบบแยกแสดงเป็นสไลเดอร์ เริ่มสตรีมใหม่หลังเปลี่ยนการตั้งค่านี้</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>ต้องใช้โฮสต์ Linux ที่ตรงกัน มีผลกับสตรีมถัดไป กำหนดแกนและปุ่มในเกม ความเข้ากันได้ของฮาร์ดแวร์ยังอยู่ระหว่างทดสอบ ข้อมูลวินิจฉัยด้านล่างเก็บตัวอย่างจากสตรีมล่าสุด</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>การวินิจฉัยจอยสติ๊กและพวงมาลัย</translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation>ส่งออกข้อมูลวินิจฉัยอุปกรณ์</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>Web Games</source>
        <translation>เกมบนเว็บ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>กลับ</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>เลือกเกมสั้น ๆ — พีซีของคุณยังเริ่มทำงานต่อในเบื้องหลัง</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>โชว์เคสที่ใช้ GPU หนัก</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>โชว์เคส WebGL/WebGPU นี้ทำงานบน GPU ของคอมพิวเตอร์เครื่องนี้ อาจต้องใช้ GPU ระดับสูง และอาจทำงานได้ไม่ดี — หรือไม่ทำงานเลย — บนอุปกรณ์ของคุณ</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>เพื่อประสบการณ์ที่ดีที่สุด ให้ติดตั้ง Corvantis Client บนพีซีเกมมิ่งแล้วเปิดเกมบนเว็บที่นั่น จากนั้นสตรีมพีซีเกมมิ่งมายังอุปกรณ์นี้</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>ทำต่อบนอุปกรณ์นี้</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>บังคับปิดพีซีเกมมิ่งเครื่องนี้?</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>บังคับปิดพีซี</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>รายการนี้ไม่ใช่พีซี Bare Metal โดยตรงที่มีการควบคุมไฟจากผู้ให้บริการ ไม่มีการส่งคำสั่ง</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>พีซีที่เลือกถูกนำออกหรือรายละเอียดการควบคุมไฟเปลี่ยนไป ไม่มีการส่งคำสั่ง</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>พีซี: %1
ที่อยู่: %2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>การบังคับปิดจะตัดไฟทั้งพีซีเกมมิ่ง Bare Metal ทันที รวมถึง VM ที่ทำงานอยู่ งานที่ไม่ได้บันทึกจะหายไป และอาจทำให้ระบบไฟล์หรือระบบปฏิบัติการเสียหาย</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>ใช้ &quot;ปิดพีซี&quot; แบบปกติเมื่อทำได้ การบังคับปิดอาจจำเป็นหากการเริ่มระบบค้างก่อนระบบปฏิบัติการโหลดเสร็จ</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>ป้อนบัญชีแผงควบคุมของพีซีเครื่องนี้เพื่อส่งคำสั่งบังคับปิดที่ยืนยันแล้ว เป็นข้อมูลรับรองเดียวกับที่ใช้เปิดพีซีเกมมิ่ง</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>กำลังส่งคำสั่งบังคับปิด… รอการตอบรับจากผู้ให้บริการ</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>กำลังยืนยันตัวตนและตรวจสอบพีซี Bare Metal ที่เลือก…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>ชื่อผู้ใช้แผงควบคุม</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>รหัสผ่านแผงควบคุม</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>บังคับปิด</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>เริ่มทำงานต่อ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>HardShutdownManager</name>
    <message>
        <source>Invalid PC or secure power-control address. No command was sent.</source>
        <translation>พีซีหรือที่อยู่ควบคุมไฟแบบปลอดภัยไม่ถูกต้อง ไม่มีการส่งคำสั่ง</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>ยกเลิกการบังคับปิดแล้ว ไม่มีการส่งคำสั่ง พีซีอาจยังกำลังเริ่มทำงาน</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>การตอบกลับของระบบควบคุมไฟใหญ่เกินไป ตรวจสอบสถานะไฟของพีซีในแผงควบคุม</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>ข้อผิดพลาดเครือข่ายหรือ TLS</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>ไม่ได้รับการตอบรับการบังคับปิด (%1) พีซีอาจยังปิดลง ตรวจสอบแผงควบคุมก่อนลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>เข้าสู่ระบบควบคุมไฟไม่สำเร็จ (%1) ตรวจสอบข้อมูลรับรองแผงควบคุม ไม่มีการส่งคำสั่ง</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>การเข้าสู่ระบบควบคุมไฟไม่ได้รับการยอมรับ ไม่มีการส่งคำสั่ง</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>บัญชีนี้ไม่ได้ระบุพีซี Bare Metal ที่ตรงกับที่อยู่และ ID ระบบที่เลือกเพียงเครื่องเดียว ไม่มีการส่งคำสั่ง ตรวจสอบที่อยู่สาธารณะของพีซีและบัญชีแผงควบคุม</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>รับคำขอบังคับปิดแล้ว แต่ยังไม่ยืนยันว่าพีซีปิดแล้ว ตรวจสอบแผงควบคุมก่อนเปิดใหม่</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>ผู้ให้บริการไม่ได้ยืนยันการบังคับปิด ตรวจสอบสถานะไฟของพีซีในแผงควบคุมก่อนลองอีกครั้ง</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>ไม่ได้รับการตอบรับ พีซีอาจยังปิดลง ตรวจสอบแผงควบคุมก่อนลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>การยืนยันตัวตนกับระบบควบคุมไฟหมดเวลา ไม่มีการส่งคำสั่งบังคับปิด</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>เกมบนเว็บ</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation> ออนไลน์อยู่ — คลิกที่พีซีเพื่อเชื่อมต่อ</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>การตั้งค่าโฮสต์</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>ปรับการตั้งค่าเกมให้เหมาะกับการสตรีม</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>ออกจากแอปบนพีซีโฮสต์หลังสิ้นสุดสตรีม</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>ตัวเลือกนี้จะปิดแอปหรือเกมที่คุณสตรีมเมื่อสิ้นสุดสตรีม ความคืบหน้าที่ไม่ได้บันทึกจะหายไป!</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>ปิดพีซี</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>ปิด %1? การทำเช่นนี้จะสิ้นสุดสตรีมที่ใช้งานอยู่บนพีซีเครื่องนั้น</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>ปิดพีซีเครื่องนี้? การทำเช่นนี้จะสิ้นสุดสตรีมที่ใช้งานอยู่</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>กำลังส่งคำขอปิดเครื่องไปยัง %1…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>กำลังส่งคำขอปิดเครื่อง…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>กำลังปิดเครื่อง</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>ส่งคำขอปิดเครื่องแล้ว</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>รับคำสั่งปิดเครื่องแล้ว</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>ยังไม่ยืนยันการปิดเครื่อง</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>ปิดเครื่องไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>เริ่มปิดระบบไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>ไม่มีโฮสต์ที่ใช้งานล่าสุดให้ปิด</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>เซสชันที่ใช้งานอยู่ไม่รองรับการปิดโฮสต์</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>การปิดโฮสต์ต้องใช้ข้อมูลรับรอง Sunshine ที่บันทึกไว้สำหรับพีซีเครื่องนี้ อัปเดตการตั้งค่าโฮสต์เพื่อบันทึกข้อมูลรับรองแล้วลองอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>บันทึกข้อมูลรับรอง Sunshine ไม่ได้ โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>รับคำสั่งปิดเครื่องแล้ว จะปิดใน 3 วินาที...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>เริ่มปิดระบบไม่สำเร็จ ตรวจสอบสิทธิ์ของโฮสต์แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>ปิดโฮสต์</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>ปล่อยให้ทำงานต่อ</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>ออกจาก Corvantis</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>คุณเชื่อมต่อกับ %1 (%2) อยู่ ต้องการปิดโฮสต์ก่อนออกจาก Corvantis หรือไม่?</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>คุณเชื่อมต่อกับ %1 อยู่ ต้องการปิดโฮสต์ก่อนออกจาก Corvantis หรือไม่?</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>คุณเชื่อมต่อกับโฮสต์ %1 อยู่ ต้องการปิดโฮสต์ก่อนออกจาก Corvantis หรือไม่?</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>ต้องการปิดโฮสต์ก่อนออกจาก Corvantis หรือไม่?</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>โปรดป้อนทั้งชื่อผู้ใช้และรหัสผ่าน</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>การปล่อยให้โฮสต์ทำงานต่อจะทำให้เวลาเซสชันและการเรียกเก็บเงินดำเนินต่อจนกว่าจะปิดเครื่อง</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>กำลังส่งคำขอปิดเครื่อง...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>อัปเดตข้อมูลรับรอง</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>ใช้ข้อมูลรับรอง Sunshine สำหรับการปิดเครื่องครั้งนี้แล้ว แต่บันทึกไว้ใช้ครั้งถัดไปไม่ได้</translation>
    </message>
</context>
<context>
    <name>InputSettingsGroup</name>
    <message>
        <source>Automatic</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>การตั้งค่าอินพุต</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>ใช้คลิปบอร์ดของโฮสต์โดยตรงสำหรับ Ctrl+Alt+Shift+V</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>แนะนำสำหรับแอปพลิเคชันเดสก์ท็อป โฮสต์รุ่นเก่าใช้การป้อนข้อความแบบเดิม ปิดตัวเลือกนี้หากต้องการใช้การป้อนข้อความแบบเดิมกับโฮสต์รุ่นใหม่</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>การวางบนโฮสต์</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Ctrl+Shift+V (เทอร์มินัล)</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>ปรับเมาส์ให้เหมาะกับรีโมตเดสก์ท็อปแทนเกม</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>ช่วยให้ควบคุมเมาส์ได้ลื่นไหลโดยไม่จับเคอร์เซอร์เมาส์ของไคลเอนต์ เหมาะกับการใช้รีโมตเดสก์ท็อป แต่จะใช้ไม่ได้กับเกมส่วนใหญ่</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>สลับตัวเลือกนี้ระหว่างสตรีมได้ด้วย Ctrl+Alt+Shift+M</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>หมายเหตุ: เนื่องจากบั๊กใน GeForce Experience ตัวเลือกนี้อาจทำงานไม่ถูกต้องหากพีซีโฮสต์มีหลายจอภาพ</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>จับคีย์ลัดของระบบ</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>เปิดให้จับคีย์ลัดระดับระบบอย่าง Alt+Tab ซึ่งปกติระบบปฏิบัติการของไคลเอนต์จะจัดการระหว่างสตรีม</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>หมายเหตุ: คีย์ลัดบางอย่าง เช่น Ctrl+Alt+Del บน Windows ไม่มีแอปพลิเคชันใดดักจับได้ รวมถึง Corvantis Client</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>เมื่อเต็มหน้าจอ</translation>
    </message>
    <message>
        <source>always</source>
        <translation>เสมอ</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>ใช้หน้าจอสัมผัสเป็นแทร็กแพดเสมือน</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>เมื่อเลือกไว้ หน้าจอสัมผัสจะทำงานเหมือนแทร็กแพด เมื่อไม่ได้เลือก หน้าจอสัมผัสจะควบคุมตัวชี้เมาส์โดยตรง</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>สลับปุ่มเมาส์ซ้ายและขวา</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>กลับทิศทางการเลื่อนของเมาส์</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>หน้าต่าง</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>การตั้งค่า UI</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>ธีมอินเทอร์เฟซ</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>คลาสสิก</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>โมเดิร์น</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>เริ่ม Corvantis Client ใหม่เพื่อใช้ธีมที่เลือก</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>คลาสสิกคืออินเทอร์เฟซดั้งเดิม โมเดิร์นใช้แดชบอร์ดโทนกรมท่าและเขียวมินต์ การเปลี่ยนธีมจะมีผลหลังเริ่มใหม่</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation>โหมดการแสดงผล GUI</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>ขยายเต็ม</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>แสดงคำเตือนคุณภาพการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>แสดงตัวเลือกจับคู่ด้วยข้อมูลรับรองเมื่อคลิกพีซี</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>เมื่อเปิดใช้ การคลิกพีซีที่ยังไม่จับคู่จะเปิดกล่องโต้ตอบให้เลือกระหว่าง PIN หรือชื่อผู้ใช้/รหัสผ่าน</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>แสดงคำเตือนการกำหนดค่า</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>การผสานรวม Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>อัปเดตสถานะ Discord ของคุณให้แสดงชื่อเกมที่คุณกำลังสตรีม</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>ไม่ให้หน้าจอดับขณะสตรีม</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>ป้องกันไม่ให้โปรแกรมรักษาหน้าจอเริ่มทำงานหรือหน้าจอเข้าสู่โหมดพักขณะสตรีม</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>ตั้งรหัสผ่านเข้ารหัสในเครื่อง</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>สร้างรหัสผ่านเข้ารหัสในเครื่องเพื่อจัดเก็บข้อมูลรับรอง API อย่างปลอดภัยบนอุปกรณ์นี้ นี่ไม่ใช่รหัสผ่านบัญชีของคุณ</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>ป้อนรหัสผ่านเข้ารหัส</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>ยืนยันรหัสผ่านเข้ารหัส</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>จดจำบนอุปกรณ์นี้</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>LocalFileBrowserModel</name>
    <message>
        <source>Directory does not exist: %1</source>
        <translation>ไม่มีไดเรกทอรี: %1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>กำลังเข้าสู่ระบบและเชื่อมต่อ…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>จัดการข้อมูลรับรอง – %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>จัดการข้อมูลรับรอง</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>ยังไม่ตั้งค่า</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>ล็อกอยู่</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>ต้องระบุชื่อผู้ใช้และรหัสผ่าน</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>ไม่มีตัวระบุโฮสต์</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>ต้องใช้รหัสผ่านเข้ารหัสเพื่อบันทึกข้อมูลรับรอง</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>บันทึกข้อมูลรับรองไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>บันทึกแล้ว</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>ล้างข้อมูลรับรองไม่ได้</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>ล้างแล้ว</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>การยืนยันตัวตน API (แผงควบคุมออนไลน์)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>ข้อมูลรับรองการจับคู่ Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>การยืนยันตัวตนสำหรับปิดเครื่อง</translation>
    </message>
</context>
<context>
    <name>MicrophoneSettingsGroup</name>
    <message>
        <source>System default</source>
        <translation>ค่าเริ่มต้นของระบบ</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (ไม่พบ)</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>ไมโครโฟน (Sonobus)</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>เปิดใช้ไมโครโฟน (Sonobus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>ใช้กับโฮสต์ทั้งหมด</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>หยุดทดสอบไมค์</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>ทดสอบไมค์</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>เริ่มทดสอบไมโครโฟนไม่ได้</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>การตั้งค่าไมค์ขั้นสูง</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>เปิด Sonobus แล้ว</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>ไม่พบ Sonobus ติดตั้งหรือวางไว้ข้าง Corvantis Client</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>คอมพิวเตอร์กำลังเริ่มทำงาน — เหลือ %1 นาที %2 วินาที</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>กำลังเตรียมเครื่องเสมือนของคุณ</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>กำลังคืนค่ากราฟิกของเดสก์ท็อป</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>เครื่องเสมือนของคุณต้องใช้การ์ดจอแต่เพียงผู้เดียว </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>กำลังคืนการ์ดจอให้เดสก์ท็อป </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>คอมพิวเตอร์จะรีสตาร์ต — ใช้เวลาประมาณ %1 นาที</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>กำลังเตรียมรีสตาร์ต %1...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>ยอมรับการรีสตาร์ตแล้ว — แอปจะเปิดเองโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>กำลังเตรียมรีสตาร์ต...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>คอมพิวเตอร์กำลังเริ่มทำงาน — แอปจะเปิดเองโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>รีสตาร์ตเสร็จแล้ว — คอมพิวเตอร์กำลังเริ่มทำงาน</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>กำลังสลับโหมดกราฟิก — เหลือ %1 นาที %2 วินาที</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>คอมพิวเตอร์กำลังเริ่มทำงาน เมื่อกลับมาออนไลน์ แอปจะเปิดเองโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>คอมพิวเตอร์ปิดอยู่และกำลังระบายความร้อน โปรดเปิดหน้าต่างนี้ไว้ — เกมจะเปิดเองโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>ยกเลิกการรีสตาร์ตหรือไม่</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>คอมพิวเตอร์ปิดอยู่แล้ว หากยกเลิกตอนนี้ คุณจะต้องรีสตาร์ตคอมพิวเตอร์เอง แน่ใจหรือไม่</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Cancel Restart</source>
        <translation>ยกเลิกการรีสตาร์ต</translation>
    </message>
</context>
<context>
    <name>ModernActivityBar</name>
    <message>
        <source>No active transfers</source>
        <translation>ไม่มีการถ่ายโอนที่ทำงานอยู่</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>รอดำเนินการ %1</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>รอการตรวจทาน</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>หยุดชั่วคราวหรือถูกขัดจังหวะ %1</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>กิจกรรมล่าสุด</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>การถ่ายโอน</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>ดูความคืบหน้า  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>ดูการถ่ายโอน  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>ล้มเหลว %1</translation>
    </message>
</context>
<context>
    <name>ModernAppCard</name>
    <message>
        <source>VIRTUAL MACHINE</source>
        <translation>เครื่องเสมือน</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>เดสก์ท็อป</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>แอปพลิเคชัน</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>ไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>เตรียม VM</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>ทำต่อ</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>เชื่อมต่อ</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>เปิดแอป</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · ซ่อนอยู่</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>การดำเนินการเพิ่มเติมสำหรับ %1</translation>
    </message>
</context>
<context>
    <name>ModernPcCard</name>
    <message>
        <source>CHECKING</source>
        <translation>กำลังตรวจสอบ</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>ออฟไลน์</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>ความเข้ากันได้</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>ต้องจับคู่</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ออนไลน์</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>กำลังตรวจสอบความพร้อมของพีซีเครื่องนี้</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>ออฟไลน์ · มีตัวเลือกการเปิดเครื่องและการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>ไคลเอนต์นี้ไม่รองรับเวอร์ชันของโฮสต์</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>จับคู่พีซีเครื่องนี้เพื่อเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>จับคู่แล้วและพร้อมใช้งาน · มีแอปทำงานอยู่</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>จับคู่แล้วและพร้อมใช้งาน</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>กำลังตรวจสอบสถานะ…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ออฟไลน์</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>ปัญหาความเข้ากันได้</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>ต้องจับคู่</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>ออนไลน์ · จับคู่แล้ว</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>เซสชันล่าสุด: %1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>เซสชันล่าสุด: เชื่อมต่อแล้ว</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>ไม่มีเซสชันสตรีมที่บันทึกบนอุปกรณ์นี้</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>การดำเนินการเพิ่มเติมสำหรับ %1</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>พีซีที่ใช้ล่าสุด</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>พีซีเกมมิ่งของคุณ</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>การตั้งค่าจอแสดงผล</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>ตัวเลือกพีซี</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>IDENTITY CONFLICT</source>
        <translation>ตัวตนขัดแย้ง</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>ตอบกลับเป็นพีซีเครื่องอื่นในรายชื่อของคุณ</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>ไม่ได้ตอบกลับด้วยใบรับรองของตนเองแล้ว</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>ข้อมูลระบุตัวตนเปลี่ยนไป</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>คอมพิวเตอร์ของคุณ</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>เพิ่มพีซีเกมมิ่งของคุณ</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>ลงชื่อเข้าใช้ Halvenor หรือเชื่อมต่อกับโฮสต์ของคุณเอง</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ เพิ่มพีซีเกมมิ่ง</translation>
    </message>
</context>
<context>
    <name>ModernPcTile</name>
    <message>
        <source>Checking…</source>
        <translation>กำลังตรวจสอบ…</translation>
    </message>
    <message>
        <source>Check compatibility</source>
        <translation>ตรวจสอบความเข้ากันได้</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>เปิดพีซี  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>จับคู่พีซี</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>เปิดพีซี</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>ตัวเลือกพีซี</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>ส่งไฟล์…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>เรียกดูไฟล์ของโฮสต์…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>พีซีเกมมิ่ง</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>ความช่วยเหลือและการสนับสนุน</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>พอร์ทัลลูกค้า</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>เวอร์ชัน %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>เกมบนเว็บ</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>การถ่ายโอน</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>รอดำเนินการ %1</translation>
    </message>
</context>
<context>
    <name>ModernStreamSetup</name>
    <message>
        <source>Automatic</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>ยังไม่ตั้งค่า</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>ความละเอียด</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>อัตราเฟรม</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>ตัวแปลงสัญญาณ</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>บิตเรต</translation>
    </message>
    <message>
        <source>SAVED PREFERENCES</source>
        <translation>ค่าที่บันทึกไว้</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>การตั้งค่าสตรีม</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>การตั้งค่าที่บันทึกไว้สำหรับสตรีมครั้งถัดไป</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>ค่ากำหนดการสตรีม</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>ปรับค่ากำหนด  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis Client กำลังทดสอบการเชื่อมต่อเครือข่ายเพื่อดูว่ามีพอร์ตที่จำเป็นถูกบล็อกหรือไม่</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>อาจใช้เวลาสักครู่…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>ทดสอบเครือข่ายไม่ได้ เนื่องจากพีซีเครื่องนี้เข้าถึงเซิร์ฟเวอร์ทดสอบการเชื่อมต่อของ Corvantis Client ไม่ได้เลย ตรวจสอบการเชื่อมต่ออินเทอร์เน็ตหรือลองใหม่ภายหลัง</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>ดูเหมือนเครือข่ายนี้ไม่ได้บล็อก Corvantis Client หากยังเชื่อมต่อไม่ได้ ให้ตรวจสอบการตั้งค่าไฟร์วอลล์ของพีซี</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>หากต้องการสตรีมผ่านอินเทอร์เน็ต ให้ติดตั้ง Internet Hosting Tool บนพีซีเกมมิ่ง แล้วเรียกใช้ Internet Streaming Tester ที่มาด้วยเพื่อตรวจสอบการเชื่อมต่ออินเทอร์เน็ตของพีซีเกมมิ่ง</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>ดูเหมือนการเชื่อมต่อเครือข่ายปัจจุบันของพีซีกำลังบล็อก Corvantis Client การสตรีมผ่านอินเทอร์เน็ตอาจใช้ไม่ได้ขณะเชื่อมต่อกับเครือข่ายนี้</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>พอร์ตเครือข่ายต่อไปนี้ถูกบล็อก:</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>โฮสต์ไม่มีใบรับรองที่ตรึงไว้ จับคู่ก่อนปิดเครื่อง</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>ได้รับการตอบกลับที่ไม่คาดคิดจาก Sunshine ขณะขอปิดเครื่อง</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>เข้าถึง Sunshine ไม่ได้ ถือว่าโฮสต์ออฟไลน์อยู่แล้ว จะปิดใน 3 วินาที...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>คำขอปิดเครื่องหมดเวลา โฮสต์อาจออฟไลน์อยู่แล้ว จะปิดใน 3 วินาที...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>ยืนยันตัวตนกับ Sunshine ไม่สำเร็จ ตรวจสอบข้อมูลรับรองและสิทธิ์ของโฮสต์</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>รับคำสั่งปิดเครื่องแล้ว</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>เริ่มปิดระบบไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>ข้อมูลระบุตัวตนของโฮสต์เปลี่ยนไป: โฮสต์ไม่ได้แสดงใบรับรองที่ใช้ตอนจับคู่แล้ว จับคู่ใหม่ด้วย PIN หรือลบออก</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>ไม่มีใบรับรองที่ตรึงไว้สำหรับโฮสต์นี้ จับคู่ก่อน</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>ยกเลิกการจับคู่แล้ว</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>ไม่พบอุปกรณ์บันทึกเสียง การติดตั้ง GeForce Experience ใหม่น่าจะแก้ไขข้อผิดพลาดนี้ได้</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>การตอบกลับของโฮสต์ใหญ่กว่า %1 MiB</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>โฮสต์ตอบกลับด้วยการเปลี่ยนเส้นทาง (HTTP %1) ซึ่งจะไม่ติดตาม</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>จับคู่กับ %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>เข้าสู่ระบบและเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>จับคู่ด้วย PIN (แบบคลาสสิก)</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>เริ่มจับคู่ด้วย PIN</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>สถานะพีซี: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>ออนไลน์</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ออฟไลน์</translation>
    </message>
    <message>
        <source>Start Gaming PC</source>
        <translation>เปิดพีซีเกมมิ่ง</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>ปิดพีซี</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>ดูแอปทั้งหมด</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>ส่งไฟล์…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>เรียกดูไฟล์ของโฮสต์…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>การตั้งค่าจอแสดงผล…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>ทดสอบเครือข่าย</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>เปลี่ยนชื่อพีซี</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>ลบพีซี</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>ดูรายละเอียด</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>จัดการข้อมูลรับรอง</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>จับคู่ด้วยชื่อผู้ใช้/รหัสผ่าน</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>บังคับปิดพีซี…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>ล้างข้อมูลรับรองที่บันทึกไว้</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>ข้อมูลระบุตัวตนเปลี่ยนไป</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>จับคู่ใหม่ด้วย PIN</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>ข้อมูลระบุตัวตนขัดแย้ง</translation>
    </message>
</context>
<context>
    <name>PcFileDropArea</name>
    <message>
        <source>Drop files or folders to upload</source>
        <translation>วางไฟล์หรือโฟลเดอร์ที่นี่เพื่ออัปโหลด</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>พีซีเกมมิ่ง</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>โฮสต์ที่เลือกไม่พร้อมใช้งานแล้ว</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>Corvantis Client รุ่นนี้ไม่รองรับ GeForce Experience เวอร์ชันที่อยู่บน %1 คุณต้องอัปเดต Corvantis Client เพื่อสตรีมจาก %1</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>กำลังตรวจสอบสถานะโฮสต์</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ออฟไลน์</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>ออนไลน์และพร้อมสตรีม</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>ออนไลน์ ต้องจับคู่</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>พีซีเกมมิ่ง</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>เชื่อมต่อกับพีซีที่ระบุไม่ได้</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>การเชื่อมต่ออินเทอร์เน็ตของพีซีเครื่องนี้กำลังบล็อก Corvantis Client การสตรีมผ่านอินเทอร์เน็ตอาจใช้ไม่ได้ขณะเชื่อมต่อกับเครือข่ายนี้</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>คลิกปุ่มความช่วยเหลือเพื่อดูวิธีแก้ไขที่เป็นไปได้</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>กำลังค้นหาโฮสต์ที่เข้ากันได้ในเครือข่ายภายใน...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>หากต้องการเชื่อมต่อกับพีซีเกมมิ่ง ให้คลิกสัญลักษณ์ &apos;+&apos; ด้านบน</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>โปรดป้อน %1 บนพีซีโฮสต์ กล่องโต้ตอบนี้จะปิดเมื่อจับคู่เสร็จ</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>หากพีซีโฮสต์ใช้ Corvantis อยู่ ให้ไปที่เว็บ UI ของ Corvantis เพื่อป้อน PIN</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>ข้อผิดพลาดจำลอง</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>เปิดแอปพลิเคชันของ %1 ไม่ได้ ลองอีกครั้ง หากยังไม่สำเร็จ ให้เริ่ม Corvantis Client ใหม่</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>ไม่มีพีซีสำหรับเล่นเกมตอบกลับที่ %1</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>%1 ไม่ได้จับคู่กับคอมพิวเตอร์เครื่องนี้แล้ว โปรดจับคู่อีกครั้งเพื่อเปิดแอปพลิเคชันของเครื่องนั้น</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>การเชื่อมต่อกับ %1 ขาดหายไป โปรดตรวจสอบว่าเครื่องเปิดอยู่และเชื่อมต่อกับเครือข่าย แล้วเปิดอีกครั้ง</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>กำลังเชื่อมต่อกับ %1…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>ตอบกลับเป็นพีซีเครื่องอื่นในรายชื่อของคุณ</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>%1 เป็นที่อยู่ของ %2 ซึ่งไม่ได้แสดงใบรับรองที่ใช้ตอนจับคู่แล้ว หาก %2 ติดตั้งใหม่ ให้จับคู่อีกครั้งด้วย PIN บนการ์ดของเครื่อง หากตอนนี้พีซีเครื่องอื่นใช้ที่อยู่นี้ ให้ลบการ์ดของ %2 แล้วเพิ่มที่อยู่อีกครั้ง</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>ไม่ได้ตอบกลับด้วยใบรับรองของตนเองแล้ว</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>จับคู่ไม่สำเร็จ: ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง โปรดตรวจสอบข้อมูลรับรองแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>จับคู่ไม่สำเร็จ (HTTP %1) โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience ส่งข้อผิดพลาด: %1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>จับคู่ไม่สำเร็จ โปรดลองอีกครั้งเมื่อโฮสต์พร้อม</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>โฮสต์ Sunshine นี้ไม่รองรับการยืนยันตัวตนด้วยชื่อผู้ใช้/รหัสผ่าน โปรดเปิดใช้ &apos;AuthMethod = SQLITE&apos; ในการกำหนดค่า Sunshine ของโฮสต์ หรือใช้การจับคู่ด้วยตนเอง</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>จับคู่ไม่สำเร็จ: เข้าถึงโฮสต์ไม่ได้ โปรดตรวจสอบการเชื่อมต่อเครือข่ายแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>จับคู่ไม่สำเร็จ: Sunshine ยังเริ่มทำงานอยู่ โปรดรอสักครู่แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation> (ข้อผิดพลาด %1)</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>PIN จากพีซีไม่ตรงกัน โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>จับคู่ไม่ได้ขณะที่เซสชันก่อนหน้ายังทำงานอยู่บนพีซีโฮสต์ ออกจากเกมที่กำลังทำงานหรือรีบูตพีซีโฮสต์ แล้วลองจับคู่อีกครั้ง</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>จับคู่ไม่สำเร็จ โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>มีการพยายามจับคู่อื่นกำลังดำเนินอยู่</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>แอปที่กำลังทำงานเปลี่ยนไปแล้ว ตรวจดูรายการแอปก่อนลองอีกครั้ง</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>เกมที่กำลังทำงานไม่ได้เริ่มจากพีซีเครื่องนี้ คุณต้องออกจากเกมบนพีซีโฮสต์เอง หรือใช้อุปกรณ์ที่เริ่มเกมนั้น</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>ออกจากแอปที่กำลังทำงานไม่สำเร็จ โปรดลองอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>ตัวเลือกไฟล์ไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>ตัวเลือกไฟล์ล้มเหลว: หน้าต่างหลักไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>ตัวเลือกไฟล์ล้มเหลว: รอรับการตอบกลับจากพอร์ทัลไม่ได้</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>ตัวเลือกไฟล์ล้มเหลว: %1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>ตัวเลือกไฟล์ล้มเหลว: การตอบกลับจากพอร์ทัลไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>ตัวเลือกไฟล์ของเดสก์ท็อปดำเนินการตามคำขอไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>ตัวเลือกไฟล์ของเดสก์ท็อปส่งไฟล์มามากเกินไป</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>ตัวเลือกไฟล์ล้มเหลว: ไม่ได้เลือกไฟล์</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>ตัวเลือกไฟล์ของเดสก์ท็อปส่งไฟล์ที่ไม่ได้อยู่ในเครื่อง เลือกไฟล์ในเครื่องหรือโฟลเดอร์ที่เมานต์ไว้</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>ตัวเลือกไฟล์ของเดสก์ท็อปส่งพาธในเครื่องที่ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>โทเค็นพอร์ทัลของไฟล์ที่ลากมาวางไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>เข้าถึงไฟล์ที่ลากมาวางไม่ได้: %1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>รายการไฟล์ที่ลากมาวางไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>พอร์ทัลส่งพาธไฟล์ที่ไม่ได้อยู่ในเครื่อง</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>รอให้คำขอบังคับปิดเสร็จก่อนเปิดพีซี</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>กำลังเริ่ม… เหลือ 5 นาที 30 วินาที</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>กำลังเริ่ม… เหลือ %1 นาที %2 วินาที</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>รับคำขอเปิดเครื่องแล้ว</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>บัญชีการจับคู่อัตโนมัติ</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>ชื่อผู้ใช้ API</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>รหัสผ่าน API</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>ข้อมูลรับรอง Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>ชื่อผู้ใช้ Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>รหัสผ่าน Corvantis</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>ลองเข้าสู่ระบบ Corvantis อีกครั้ง</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>บันทึกข้อมูลรับรองไม่ได้ การเข้าสู่ระบบนี้ดำเนินต่อได้ แต่คุณต้องป้อนอีกครั้งหลังเริ่มไคลเอนต์ใหม่</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>เปิดเครื่องระยะไกล (API)</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>เปิดใช้การเปิดเครื่องระยะไกล</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>เปิดแอปอัตโนมัติหลังการจับคู่อัตโนมัติ</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>การเปิดพีซีเกมมิ่งที่บันทึกไว้จะแสดงการแจ้งเตือน &quot;พร้อมเชื่อมต่อ&quot; เพื่อไม่ให้เกมบนเว็บถูกขัดจังหวะ</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>บันทึกการวินิจฉัยการเปิดเครื่องระยะไกล (ปกปิดข้อมูลสำคัญ)</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>การตั้งค่าเฉพาะโฮสต์ (VM ID, โหมด, Bare Metal) จะถูกกำหนดโดยอัตโนมัติจากบริการของคุณหรือเครื่องมือขั้นสูง</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>แสดงโอเวอร์เลย์การใช้งานรายวันเป็นค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>แสดงเวลาที่เหลือในโควตารายวันของ Corvantis โดยอัตโนมัติทุกครั้งที่เริ่มสตรีม</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>ยังเปิด/ปิดได้ทุกเมื่อด้วย Ctrl+Alt+Shift+Y</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>การจับภาพกล้องแบบบีบอัดหยุดลง การลองอีกครั้งจะใช้เส้นทางจับภาพแบบถอดรหัสแล้ว</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>การตอบรับจากกล้องของโฮสต์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>อัปโหลดภาพกล้องไม่สำเร็จ ตรวจสอบการตั้งค่ากล้องและการเชื่อมต่อของโฮสต์ Linux</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>กล้องของโฮสต์กำลังถูกใช้โดยเซสชันอื่น</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>กล้องของโฮสต์ใช้งานไม่ได้ ตรวจสอบ v4l2loopback และสิทธิ์ แล้วปิดแอปที่ยังใช้รูปแบบกล้องเดิมอยู่</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>เกินความจุการอัปโหลดภาพกล้อง</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>อัปโหลดภาพกล้องไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>เตรียมเฟรมกล้องด้วยฮาร์ดแวร์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>อัปโหลดภาพกล้องด้วยฮาร์ดแวร์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>เข้ารหัสภาพกล้องด้วยฮาร์ดแวร์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>เอาต์พุตกล้องจากฮาร์ดแวร์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>การกำหนดค่ากล้องแบบฮาร์ดแวร์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>ชุดพารามิเตอร์ของกล้องแบบฮาร์ดแวร์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>ตัวเข้ารหัสฮาร์ดแวร์ไม่ได้ให้สตรีมกล้อง Annex-B ที่รองรับ</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>เอาต์พุตกล้องจากฮาร์ดแวร์เกินคิวที่จำกัดไว้</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>ถ่ายโอนคลิปบอร์ดไม่เสร็จ ไม่มีการส่งการวาง ลองอีกครั้งเมื่อโฮสต์พร้อม</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>โฮสต์ปฏิเสธการถ่ายโอนคลิปบอร์ดนี้ ไม่มีการส่งการวาง</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>คลิปบอร์ดเดสก์ท็อปของโฮสต์ใช้งานไม่ได้ ตรวจสอบเซสชันเดสก์ท็อปแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>เซสชันโฮสต์นี้ไม่รองรับการเข้าถึงคลิปบอร์ดโดยตรง สามารถเลือกการป้อนข้อความแบบเดิมได้ในการตั้งค่าอินพุต</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>ยกเลิกการถ่ายโอนคลิปบอร์ดแล้ว</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>การถ่ายโอนคลิปบอร์ดต้องใช้การเชื่อมต่อโฮสต์ที่จับคู่แล้วและปลอดภัย</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>ข้อความในคลิปบอร์ดไม่ถูกต้องหรือเกิน 1 MiB</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>การตอบรับคลิปบอร์ดจากโฮสต์ไม่ถูกต้อง ไม่มีการส่งการวาง</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>ถ่ายโอนคลิปบอร์ดไม่สำเร็จ ไม่มีการส่งการวาง</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>คลิปบอร์ดในเครื่องไม่มีข้อความ ใช้ &quot;ส่งไฟล์&quot; เพื่อถ่ายโอนไฟล์</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>ต้องมีข้อมูลรับรอง API ของ Corvantis ที่บันทึกไว้เพื่อโหลดโควตารายวัน</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>รีเฟรชโควตาไม่สำเร็จ: บัญชี Corvantis ไม่ได้ส่งตัวระบุ VM</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>รีเฟรชโควตาไม่สำเร็จ: %1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>เริ่มถ่ายโอนคลิปบอร์ดไม่ได้ ไม่มีการส่งการวาง ลองอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;ใช่</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;ไม่ใช่</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ช่วยเหลือ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation>กำลังออกจาก %1...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>ไฟล์ของโฮสต์</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>ขึ้น</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>บันทึกใน:</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>โฟลเดอร์ปลายทางในเครื่องที่มีอยู่</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>เลือก…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>เลือกปลายทางการดาวน์โหลด</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>ไฟล์ซ้ำในเครื่อง:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>เก็บทั้งคู่</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>ข้ามไฟล์ที่มีอยู่</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>แทนที่ไฟล์ที่มีอยู่</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>แสดงเฉพาะพื้นที่ดาวน์โหลดที่โฮสต์กำหนด Alt+L แก้ไขปลายทางในเครื่อง Alt+D ดาวน์โหลดรายการที่เลือก</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>เข้าสู่ระบบไม่สำเร็จหลายครั้งเกินไป โปรดรอ 24 ชั่วโมงก่อนลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>ข้อมูลรับรองไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>ถูกจำกัดอัตรา โปรดลองใหม่ภายหลัง</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>คำขอหมดเวลา</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>ยืนยันตัวตนไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>ยืนยันตัวตนไม่สำเร็จ (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>เปิดเครื่องระยะไกล</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>ป้อนบัญชีของคุณเพื่อเปิดพีซีเกมมิ่งเครื่องนี้</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>ชื่อผู้ใช้หรือตัวระบุ</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>รหัสผ่านหรือโทเค็นลับ</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>บันทึกข้อมูลรับรองไว้ใช้ครั้งหน้า</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>เปิดเครื่อง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>RenameHostDialog</name>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>ป้อนชื่อใหม่ของพีซีเครื่องนี้:</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>โปรดเลือกอย่างน้อยหนึ่งไฟล์</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Choose local files or folders to upload to %1:</source>
        <translation>เลือกไฟล์หรือโฟลเดอร์ในเครื่องเพื่ออัปโหลดไปยัง %1:</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>ล้างไฟล์ที่เลือก</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/path/to/file (บรรทัดละหนึ่งรายการ)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>เรียกดู…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>เลือกไฟล์ที่จะอัปโหลด</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>โฟลเดอร์…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>เลือกโฟลเดอร์ที่จะอัปโหลด</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>เลือกไฟล์หรือโฟลเดอร์ หรือลากไปวางบนพีซีที่จับคู่แล้ว โฟลเดอร์จะคงโครงสร้างเดิม Ctrl+Enter เพื่ออัปโหลด</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>เลือกไฟล์</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>ขึ้น</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>เพิ่มโฟลเดอร์นี้</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ล้าง</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>เพิ่มรายการที่เลือก</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>เลือกแล้ว: 1 ไฟล์</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>เลือกแล้ว: %1 ไฟล์</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>กำลังใช้การถอดรหัสด้วยซอฟต์แวร์ เนื่องจากคุณเลือกบังคับใช้ AV1 โดยไม่มี GPU รองรับ ซึ่งอาจทำให้ประสิทธิภาพการสตรีมต่ำ</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>ซอฟต์แวร์โฮสต์หรือ GPU ของคุณไม่รองรับการเข้ารหัส AV1</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>กำลังใช้การถอดรหัสด้วยซอฟต์แวร์ เนื่องจากคุณเลือกบังคับใช้ HEVC โดยไม่มี GPU รองรับ ซึ่งอาจทำให้ประสิทธิภาพการสตรีมต่ำ</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>พีซีโฮสต์ของคุณไม่รองรับการเข้ารหัส HEVC</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>กำลังใช้การถอดรหัสด้วยซอฟต์แวร์ เนื่องจากคุณเลือกบังคับใช้ H.264 โดยไม่มี GPU รองรับ ซึ่งอาจทำให้ประสิทธิภาพการสตรีมต่ำ</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>พีซีโฮสต์และพีซีไคลเอนต์ของคุณไม่รองรับตัวแปลงสัญญาณวิดีโอเดียวกัน ซึ่งอาจทำให้ประสิทธิภาพการสตรีมต่ำ</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>GPU ของไคลเอนต์ไม่รองรับการถอดรหัส H.264 ซึ่งอาจทำให้ประสิทธิภาพการสตรีมต่ำ</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>ไม่รองรับ HDR เมื่อใช้ตัวแปลงสัญญาณ H.264</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>GPU ของพีซีเครื่องนี้ไม่รองรับการถอดรหัส HEVC หรือ AV1 แบบ 10 บิตสำหรับการสตรีม HDR</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>พีซีโฮสต์ของคุณไม่รองรับการสตรีม HDR</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>กำลังใช้การถอดรหัสด้วยซอฟต์แวร์ เนื่องจากคุณเลือกบังคับใช้ HDR โดยไม่มี GPU รองรับ ซึ่งอาจทำให้ประสิทธิภาพการสตรีมต่ำ</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>GPU ของพีซีเครื่องนี้ไม่รองรับการถอดรหัส AV1 Main10 สำหรับการสตรีม HDR</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>GPU ของพีซีเครื่องนี้ไม่รองรับการถอดรหัส HEVC Main10 สำหรับการสตรีม HDR</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>พีซีโฮสต์และพีซีไคลเอนต์ของคุณไม่รองรับตัวแปลงสัญญาณวิดีโอ HDR เดียวกัน</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>พีซีโฮสต์ของคุณไม่รองรับการสตรีม YUV 4:4:4</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>พีซีโฮสต์ของคุณไม่รองรับการสตรีม YUV 4:4:4 สำหรับตัวแปลงสัญญาณวิดีโอที่เลือก</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>กำลังใช้การถอดรหัสด้วยซอฟต์แวร์ เนื่องจากคุณเลือกบังคับใช้ YUV 4:4:4 โดยไม่มี GPU รองรับ ซึ่งอาจทำให้ประสิทธิภาพการสตรีมต่ำ</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>GPU ของพีซีเครื่องนี้ไม่รองรับการถอดรหัส YUV 4:4:4 สำหรับตัวแปลงสัญญาณวิดีโอที่เลือก</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>อุปกรณ์เสียงปัจจุบันไม่รองรับการตั้งค่าเสียงเซอร์ราวด์ที่คุณเลือก</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>เปิดอุปกรณ์เสียงไม่สำเร็จ จะไม่มีเสียงในเซสชันนี้</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>Corvantis Client รุ่นนี้ไม่รองรับ GeForce Experience เวอร์ชันที่อยู่บน %1 คุณต้องอัปเดต Corvantis Client เพื่อสตรีมจาก %1</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>การเปิดใช้โหมดเมาส์สำหรับรีโมตเดสก์ท็อปที่คุณเลือกอาจทำให้เกิดปัญหาในเกม</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>การตั้งค่าบังคับถอดรหัสด้วยซอฟต์แวร์ที่คุณเลือกอาจทำให้ประสิทธิภาพการสตรีมต่ำ</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>การสตรีม 4K ต้องใช้ GeForce Experience 3.0 ขึ้นไป</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>เกมแพดที่เชื่อมต่ออยู่ไม่มีการแมปและจะใช้งานไม่ได้ ไปที่หน้าความช่วยเหลือเพื่อแก้ไข</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>GPU ของพีซีโฮสต์ไม่รองรับการสตรีมวิดีโอความละเอียดเกิน 4K</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>ตัวแปลงสัญญาณ H.264 ไม่รองรับความละเอียดวิดีโอเกิน 4K</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>ตัวแปลงสัญญาณที่เลือกกับการตั้งค่าบังคับถอดรหัสด้วยฮาร์ดแวร์ใช้ร่วมกันไม่ได้ GPU ของพีซีเครื่องนี้ไม่รองรับการถอดรหัสตัวแปลงสัญญาณที่คุณเลือก</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>ไม่สามารถบังคับถอดรหัสด้วยฮาร์ดแวร์ตามที่เลือกได้ เนื่องจาก GPU ของพีซีเครื่องนี้ไม่รองรับการถอดรหัสด้วยฮาร์ดแวร์</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>จอภาพในเครื่องที่เลือกเปลี่ยนไปหรือใช้งานไม่ได้ เริ่มใหม่บนจอภาพที่ต้องการใช้</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>ไม่ได้รับวิดีโอจากโฮสต์</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>ตรวจสอบไฟร์วอลล์และกฎการส่งต่อพอร์ตสำหรับพอร์ต: %1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>การเชื่อมต่อเครือข่ายของคุณทำงานได้ไม่ดี ลดการตั้งค่าบิตเรตวิดีโอหรือลองใช้การเชื่อมต่อที่เร็วกว่า</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>เกิดปัญหาบนพีซีโฮสต์ขณะเริ่มสตรีม</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>ตรวจสอบว่าไม่มีเนื้อหาที่ป้องกันด้วย DRM เปิดอยู่บนพีซีโฮสต์ หรือลองรีสตาร์ทพีซีโฮสต์</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>พีซีโฮสต์รายงานข้อผิดพลาดร้ายแรงในการเข้ารหัสวิดีโอ</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>ลองปิดโหมด HDR เปลี่ยนความละเอียดการสตรีม หรือเปลี่ยนความละเอียดจอแสดงผลของพีซีโฮสต์</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>การเชื่อมต่อสิ้นสุดลง</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>รหัสข้อผิดพลาด: %1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>การเชื่อมต่อกับพีซีช้า
ลดบิตเรตลง</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>การเชื่อมต่อกับพีซีไม่ดี</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>จอภาพในเครื่องเปลี่ยนไประหว่างเริ่มต้น เริ่มสตรีมใหม่บนจอภาพที่คุณเลือก</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>กำลังรอให้ VM บูตเสร็จ (ครั้งที่ %1)</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>VM ทำงานอยู่ แต่บริการสตรีม (Corvantis Host) ภายในไม่ตอบสนอง เปิดคอนโซลของ VM และตรวจสอบว่าติดตั้ง Corvantis Host และกำลังทำงานในเกสต์ แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>โฮสต์ส่งข้อผิดพลาด: %1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>เริ่มตัวถอดรหัสวิดีโอไม่ได้ โปรดตรวจสอบการตั้งค่าการสตรีมแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>Vulkan ล้มเหลวและไม่มีตัวเรนเดอร์ HDR ที่เข้ากันได้ เชื่อมต่อใหม่ด้วยรูปแบบวิดีโอที่รองรับ</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>หน้าต่างตัวถอดรหัสเปิดบนจอภาพอื่น ลองตั้งค่าจอแสดงผลอีกครั้งบนจอภาพที่คุณเลือก</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>โหมดเมาส์ของเกมแพดทำงานอยู่
กด Start ค้างไว้เพื่อปิด</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>จอภาพที่เลือกหรือโหมดดั้งเดิมของจอเปลี่ยนไป ลองตั้งค่าจอแสดงผลอีกครั้งบนจอภาพที่ต้องการใช้</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>จอภาพในเครื่องเปลี่ยนไปก่อนหน้าต่างสตรีมจะเปิด เริ่มใหม่บนจอภาพที่คุณเลือก</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>จอภาพที่เลือกเปลี่ยนไประหว่างสร้างหน้าต่างสตรีม ลองอีกครั้งบนจอภาพที่คุณเลือก</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>เปิดแบบเต็มหน้าจอบนจอภาพที่เลือกไม่ได้: %1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>ตัวจัดการหน้าต่างวางสตรีมไว้บนจอภาพอื่น ลองอีกครั้งบนจอภาพที่เลือก บน Wayland ให้ใช้เต็มหน้าจอหรือกฎการวางหน้าต่างของคอมโพสิเตอร์</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>ปิดเสียงไมค์อยู่</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>การเจรจาคลิปบอร์ดโดยตรงล้มเหลว เชื่อมต่อใหม่ก่อนลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>ข้อความในคลิปบอร์ดไม่ถูกต้องหรือเกิน 1 MiB ใช้ &quot;ส่งไฟล์&quot; สำหรับเนื้อหาที่ใหญ่กว่า</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>กำลังส่งคลิปบอร์ดไปยังโฮสต์…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>มีการถ่ายโอนคลิปบอร์ดกำลังดำเนินการอยู่แล้ว</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>กล้องเปิด - Ctrl+Alt+Shift+B: ปิด</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>คลิปบอร์ดของโฮสต์พร้อมแล้ว การวางอัตโนมัติถูกยกเลิกหลังจากมีการป้อนข้อมูลหรือโฟกัสเปลี่ยน ใช้คำสั่งวางของแอปพลิเคชัน</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>คลิปบอร์ดของโฮสต์พร้อมแล้ว</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>คลิปบอร์ดของโฮสต์พร้อมแล้ว แต่ส่งปุ่มวางไม่ได้ ใช้คำสั่งวางของแอปพลิเคชัน</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Corvantis Client cannot open its window: no X11 or Wayland session and no DRM display device was found. Start it in a desktop session, or use one of the command-line actions that need no window (see --help).</source>
        <translation>Corvantis Client เปิดหน้าต่างไม่ได้: ไม่พบเซสชัน X11 หรือ Wayland และไม่พบอุปกรณ์แสดงผล DRM ให้เริ่มในเซสชันเดสก์ท็อป หรือใช้คำสั่งบรรทัดคำสั่งที่ไม่ต้องใช้หน้าต่าง (ดู --help)</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>กำลังเล่นต่อ %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>กำลังเริ่ม %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>เริ่ม %1 ไม่สำเร็จ: ข้อผิดพลาด %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>ตรวจสอบไฟร์วอลล์และกฎการส่งต่อพอร์ตสำหรับพอร์ต: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>การเชื่อมต่ออินเทอร์เน็ตของพีซีเครื่องนี้กำลังบล็อก Corvantis Client การสตรีมผ่านอินเทอร์เน็ตอาจใช้ไม่ได้ขณะเชื่อมต่อกับเครือข่ายนี้</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>เคล็ดลับ:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>กด %1 เพื่อตัดการเชื่อมต่อเซสชัน</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>หน้าจอไคลเอนต์เปลี่ยนไประหว่างการตั้งค่า เริ่มสตรีมใหม่เพื่อให้ตรงกับหน้าจอใหม่</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>เริ่มสตรีมโดยเปิดการส่งต่อจอยสติ๊ก/พวงมาลัยเพื่อเก็บข้อมูลวินิจฉัยอุปกรณ์</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>ไม่พบโฟลเดอร์เอกสาร</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>สร้างรายงานการวินิจฉัยไม่ได้</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>สร้างรายงานการวินิจฉัยให้เสร็จไม่ได้</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>บันทึกข้อมูลวินิจฉัยแล้ว: %1</translation>
    </message>
</context>
<context>
    <name>SunshineCredentialsDialog</name>
    <message>
        <source>Sunshine Credentials – %1</source>
        <translation>ข้อมูลรับรอง Sunshine – %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>ข้อมูลรับรอง Sunshine</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>ป้อนข้อมูลรับรองเว็บ UI ของ Sunshine สำหรับโฮสต์นี้</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>บันทึกข้อมูลรับรองไว้ใช้ครั้งหน้า</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>บันทึกและลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>SystemProperties</name>
    <message>
        <source>Display %1</source>
        <translation>จอแสดงผล %1</translation>
    </message>
</context>
<context>
    <name>TransfersDialog</name>
    <message>
        <source>File transfers</source>
        <translation>การถ่ายโอนไฟล์</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>อยู่ในคิว</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>กำลังวางแผนโฟลเดอร์</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>กำลังเตรียม</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>กำลังส่ง</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>กำลังรับ</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>กำลังบันทึก / ยืนยัน</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>กำลังยกเลิก</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>ยกเลิกแล้ว</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>ถูกขัดจังหวะ — ทำต่อได้</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>ล้มเหลว</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>ยังไม่ยืนยันการเสร็จสิ้น</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>รอการตรวจทาน</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>ข้ามแล้ว</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>เหลือประมาณ %1 วินาที</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>มีการถ่ายโอนรอดำเนินการ %1 รายการ การปิดแผงนี้จะไม่หยุดการถ่ายโอน</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>ทำการถ่ายโอนต่อได้ %1 รายการ ตรวจสอบข้อความของแต่ละรายการและคืนสิทธิ์เข้าถึงไฟล์หรือโฟลเดอร์หากจำเป็น โดยมีขีดจำกัดการเก็บข้อมูลของโฮสต์</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>การถ่ายโอนและผลลัพธ์จะถูกเก็บไว้แม้เริ่มไคลเอนต์ใหม่ จนกว่าคุณจะล้าง</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>ไฟล์ซ้ำเมื่ออัปโหลด:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>เก็บทั้งคู่</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>ข้ามไฟล์ที่มีอยู่</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>แทนที่ไฟล์ที่มีอยู่</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>แบนด์วิดท์…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>อนุมัติการถ่ายโอนที่ตรวจทานแล้ว</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>ทำต่อทั้งหมด</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>หยุดทั้งหมดชั่วคราว</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>ยกเลิกที่รออยู่</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>ลองรายการที่ล้มเหลวอีกครั้ง</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>ล้างที่เสร็จแล้ว</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>ล้างประวัติ…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>ปลายทาง: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>ทำต่อ</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Locate destination…</source>
        <translation>ระบุตำแหน่งปลายทาง…</translation>
    </message>
    <message>
        <source>Locate source…</source>
        <translation>ระบุตำแหน่งต้นทาง…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>ลองอัปโหลดอีกครั้ง (อาจสร้างสำเนาเพิ่ม)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>ยังไม่มีการถ่ายโอน</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>เปิด &quot;ไฟล์&quot; บนพีซีที่จับคู่แล้วเพื่อส่งไฟล์หรือเรียกดูไฟล์ของโฮสต์ ประวัติการถ่ายโอนจะแสดงที่นี่</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>ใช้ &quot;ส่งไฟล์…&quot; บนพีซีที่จับคู่แล้วเพื่อเพิ่มไฟล์</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>ล้างประวัติการถ่ายโอน?</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>นำรายการที่ไม่ใช้งานทั้งหมดออก รวมถึงการถ่ายโอนที่ล้มเหลว ยกเลิก หยุดชั่วคราว และถูกขัดจังหวะ งานที่หยุดชั่วคราวซึ่งถูกนำออกจะทำต่อไม่ได้ การถ่ายโอนที่กำลังทำงานและอยู่ในคิวยังดำเนินต่อ และไฟล์ที่เสร็จแล้วยังคงอยู่ ข้อมูลกู้คืนที่ล้างอย่างปลอดภัยไม่ได้จะยังได้รับการปกป้อง ข้อมูลที่โฮสต์เก็บไว้จะหมดอายุตามปกติ</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>แบนด์วิดท์การถ่ายโอน</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>ขีดจำกัดข้อมูลเป็น KiB/s (0 = ไม่จำกัด) การเปลี่ยนแปลงมีผลกับการถ่ายโอนที่กำลังทำงาน</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>ลดลงขณะสตรีม</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>ระบุตำแหน่งปลายทางเดิม</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>ระบุตำแหน่งต้นทางเดิม</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>เลือกโฟลเดอร์ปลายทางเดิมอีกครั้งหากสิทธิ์พอร์ทัลหมดอายุ เก็บไฟล์กู้คืนที่ซ่อนอยู่ไว้ การทำต่อจะตรวจสอบความเป็นเจ้าของไดเรกทอรีและเนื้อหาที่บันทึกไว้ โฟลเดอร์อื่นไม่สามารถรับช่วงการดาวน์โหลดที่ยังไม่เสร็จได้</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>เลือกไฟล์เดิมอีกครั้งหากสิทธิ์พอร์ทัลหมดอายุ หรือป้อนพาธในเครื่องใหม่ การทำต่อจะยืนยันเนื้อหาก่อนส่ง</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>โฟลเดอร์ปลายทางเดิม</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>พาธต้นทางในเครื่อง</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>เรียกดู…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>ระบุตำแหน่งปลายทางการดาวน์โหลด</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>ระบุตำแหน่งโฟลเดอร์ต้นทาง</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>ระบุตำแหน่งไฟล์ต้นทาง</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>อัปเดตรากของต้นทางสำหรับทั้งโฟลเดอร์ที่หยุดชั่วคราวนี้</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>มีอัปเดตสำหรับ Corvantis Client: เวอร์ชัน %1</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>เปิดในเบราว์เซอร์</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>Corvantis Client ไม่สามารถเปิดเว็บเบราว์เซอร์บนคอมพิวเตอร์เครื่องนี้ได้ โปรดเปิดที่อยู่นี้ในเบราว์เซอร์ด้วยตนเอง:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>คัดลอกที่อยู่</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>นอกช่วงพีค</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>ช่วงพีค</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>ตัวจับเวลาการใช้งานไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>ไม่มีแผนการใช้งาน ยืนยันตัวตนผ่านการเปิดเครื่องระยะไกลเพื่อดาวน์โหลดตารางของวันนี้</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>หยุดติดตามการใช้งานชั่วคราว</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>เซสชันกำลังจะสิ้นสุด ใช้เครดิตเพื่อขยายเวลา</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>อยู่นอกช่วงเวลาที่จัดสรร (EST)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>ถัดไป: %1 เวลา %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>ใช้งานอยู่</translation>
    </message>
    <message>
        <source>Remaining: %1 (%2 s)</source>
        <translation>เหลือ: %1 (%2 วินาที)</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>ไม่มีข้อมูลเวลาที่เหลือ</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>ขีดจำกัดรวม: %1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>ขีดจำกัดรวม: --</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>กำลังดึงข้อมูลโควตารายวัน...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>จะลองดึงโควตาอีกครั้งใน %1 วินาที...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>เครดิตคงเหลือ: %1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>คำเตือนเครดิต: เหลือเครดิตน้อยกว่า %1</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>เวลาปัจจุบัน (EST): %1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>โหลดโควตาชั่วโมงไม่สำเร็จ โปรดรีเฟรช</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>กำลังรีเฟรชข้อมูลรับรอง Corvantis…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>บริการ Corvantis ปฏิเสธคำขอโควตารายวันอีกครั้งหลังลงชื่อเข้าใช้</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>การตอบกลับของแผนไม่มีออบเจ็กต์ JSON</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>การตอบกลับของแผนไม่มีคำจำกัดความช่วงเวลา</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>ปลายทางของแผนไม่ได้ส่งช่วงเวลาที่ใช้ได้</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>นอกช่วงพีค (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>ช่วงพีค (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>แผนการใช้งานเริ่มต้น</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>การตอบกลับของแผนมีช่วงเวลามากเกินไป</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>เครื่องเสมือนหยุดแล้ว</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>กำลังปิดเครื่องเสมือน</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>VM พร้อมเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>กำลังเตรียมเครื่องเสมือน</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>%1 หยุดแล้ว หาก GPU ของ AMD ถูก passthrough ไว้ การหยุด VM จะไม่คืน GPU ให้แอปของโฮสต์ ให้ปิดโฮสต์ ยืนยันว่าไฟดับแล้ว รอหกนาที แล้วเริ่มโหมด Gaming/Bare Metal ก่อนใช้แอป GPU ของโฮสต์</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>กำลังขอให้ตัดไฟ %1 ทันทีและรอการยืนยัน</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>กำลังขอให้ปิด %1 อย่างถูกต้องและรอให้ระบบปฏิบัติการปิดเครื่อง</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>GPU passthrough ทำงานอยู่และเข้าถึงบริการ Corvantis Host ของเกสต์ได้ เลือกเดสก์ท็อปหรือแอปเมื่อต้องการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>กำลังตรวจสอบการกำหนด GPU และรอ Corvantis Host ภายใน VM โฮสต์อาจตัดการเชื่อมต่อชั่วครู่ระหว่างเตรียม GPU ซึ่งอาจใช้เวลาถึงสี่นาที</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>การเตรียม VM จะไม่เริ่มสตรีม คุณเลือกเดสก์ท็อปหรือแอปได้หลังจาก VM พร้อม</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>หยุดรอ</translation>
    </message>
</context>
<context>
    <name>VmTransitionManager</name>
    <message>
        <source>The selected VM did not confirm shutdown within 240 seconds. Check its status before trying again.</source>
        <translation>VM ที่เลือกไม่ได้ยืนยันการปิดเครื่องภายใน 240 วินาที ตรวจสอบสถานะก่อนลองอีกครั้ง</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>VM ไม่พร้อมภายใน 240 วินาที ตรวจสอบการกำหนด GPU และบริการ Corvantis Host ภายใน VM ซึ่ง VM อาจยังเริ่มทำงานอยู่</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>โฮสต์แสดงใบรับรองที่ต่างจากใบที่จับคู่ไว้</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>ไม่ทราบที่อยู่ของโฮสต์ รีเฟรชโฮสต์แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>โฮสต์ไม่มีใบรับรองที่ตรึงไว้ จับคู่ก่อนเปลี่ยนโหมด</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>ปิดโฮสต์ไม่สำเร็จ: %1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>ยืนยันตัวตนไม่สำเร็จ ตรวจสอบข้อมูลรับรองโฮสต์ที่บันทึกไว้</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>ไม่มีข้อมูลระบุ VM รีเฟรชรายการ VM ก่อนหยุด</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>โฮสต์ไม่มีใบรับรองที่ตรึงไว้ จับคู่ก่อนหยุด VM</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>กำลังยืนยัน VM ที่เลือกก่อนปิดเครื่อง...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>VM ที่เลือกหายไป ถูกแทนที่ หรือยืนยันไม่ได้ จะไม่ส่งคำขอหยุดเพิ่ม รีเฟรชรายการ VM</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>อัปเดต Corvantis Host เพื่อรองรับการหยุด VM พร้อมตรวจสอบข้อมูลระบุ</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>กำลังรอให้ระบบปฏิบัติการของ VM ที่เลือกปิดเครื่อง...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>ยืนยันสถานะไฟของ VM ที่เลือกไม่ได้ รีเฟรชสถานะก่อนหยุด</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>การตอบกลับการปิดเครื่องถูกขัดจังหวะ — กำลังตรวจสอบ VM ที่เลือก...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>หยุด VM ไม่สำเร็จ: %1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>ได้รับการตอบกลับที่ไม่คาดคิดจากโฮสต์ขณะหยุด VM</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>โฮสต์ไม่ได้ยืนยันข้อมูลระบุของ VM ที่เลือก รีเฟรชสถานะก่อนลองอีกครั้ง</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>VM หยุดแล้ว หาก GPU ของ AMD ถูก passthrough ไว้ การกลับไปใช้แอป GPU ของโฮสต์ต้องปิดโฮสต์ ยืนยันว่าไฟดับ รอหกนาที แล้วเริ่ม Gaming/Bare Metal</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>ไม่มีข้อมูลระบุโฮสต์ รีเฟรชโฮสต์ก่อนเตรียม VM</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>ยังไม่ได้ยืนยันข้อมูลระบุ VM และความพร้อมของ GPU รีเฟรชรายการ VM และอัปเดต Corvantis Host หากยังไม่มีข้อมูลความพร้อม</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>โฮสต์ไม่มีใบรับรองที่ตรึงไว้ จับคู่ก่อนเตรียม VM</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>กำลังตรวจสอบความพร้อมของ GPU ใน VM...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>โฮสต์ส่งการตอบกลับความพร้อมของ VM ที่ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>ข้อมูลระบุโฮสต์เปลี่ยนไปหรือไม่รองรับการรายงานความพร้อม รีเฟรชโฮสต์และอัปเดต Corvantis Host</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>ยืนยันความพร้อมของ GPU สำหรับ VM นี้ไม่ได้ รีเฟรชรายการ VM และตรวจสอบว่า Corvantis Host รองรับความพร้อมราย VM</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>กำลังรอให้โฮสต์รีเฟรชความพร้อมของ GPU ของ VM นี้...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>VM ที่เลือกถูกแทนที่แล้ว เลือกอีกครั้งจากรายการแอปที่รีเฟรช</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>ไม่มี GPU จริงบนโฮสต์นี้ เริ่มโหมด Gaming/Bare Metal ด้วยการควบคุมไฟที่มีอยู่ แล้วเตรียม VM อีกครั้ง</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>พร้อมเชื่อมต่อ — GPU passthrough ทำงานอยู่</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>GPU ไม่ได้ถูกกำหนดให้ VM นี้ ตรวจสอบว่า VM ใดครอบครอง GPU ก่อนเตรียม VM นี้</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>VM รายงานข้อผิดพลาดระหว่างเตรียม GPU</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>กำลังเตรียม GPU passthrough...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>กำหนด GPU แล้ว — กำลังรอพร็อกซีการเชื่อมต่อของเกสต์...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>กำหนด GPU แล้ว — กำลังรอ Corvantis Host ภายใน VM...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>กำลังตรวจสอบความเป็นเจ้าของ GPU, ROM, เฟิร์มแวร์ และความเข้ากันได้ของตัวช่วย VM...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>ยืนยันตัวตนไม่สำเร็จระหว่างตรวจสอบ GPU ล่วงหน้า ตรวจสอบข้อมูลรับรองโฮสต์ที่บันทึกไว้</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>ตรวจสอบล่วงหน้าก่อนเริ่ม GPU ไม่เสร็จ ตรวจสอบการเชื่อมต่อโฮสต์และติดตั้งส่วนประกอบรองรับ VM ของ Corvantis Host ที่ตรงกัน</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>โฮสต์ส่งการตอบกลับการตรวจสอบ GPU ล่วงหน้าที่ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>โฮสต์บล็อกการเตรียม GPU</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>ข้อมูลระบุ VM/โฮสต์เปลี่ยนไประหว่างตรวจสอบ GPU ล่วงหน้า รีเฟรชรายการ VM</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>ผ่านการตรวจสอบ GPU ล่วงหน้าแล้ว VM ที่ทำงานอยู่นี้ต้องรีสตาร์ทเพื่อเชื่อม GPU</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>กำลังเตรียม GPU passthrough และเริ่ม VM...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>โฮสต์ตัดการเชื่อมต่อระหว่างเตรียม — กำลังรอความพร้อมของ VM...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>ขอเตรียม VM แล้ว — กำลังรอการกำหนด GPU และ Corvantis Host...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>การตอบกลับของโฮสต์ใหญ่เกินไป</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>ตรวจสอบล่วงหน้าก่อนเริ่ม GPU ไม่เสร็จ: %1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>กำลังตรวจสอบ WEBGPU</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>WEBGPU ไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>ยังไม่ได้ตรวจสอบ WEBGPU</translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Back</source>
        <translation>กลับ</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>เวอร์ชัน %1</translation>
    </message>
    <message>
        <source>Join our community on Discord</source>
        <translation>เข้าร่วมชุมชนของเราบน Discord</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>เพิ่มพีซีเกมมิ่ง</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>พอร์ทัลลูกค้า</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>ทดสอบการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ความช่วยเหลือ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>เพิ่มพีซี</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>ความช่วยเหลือ บัญชี และเครื่องมือ</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>ความช่วยเหลือและการสนับสนุน</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>พอร์ทัลลูกค้า</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>ทดสอบความเร็วอินเทอร์เน็ต</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>ชุมชนบน Discord</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>การถ่ายโอนไฟล์ (รอดำเนินการ %1)</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>การถ่ายโอนไฟล์</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>ต้องการออกใช่หรือไม่?</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis Client ไม่พบตัวถอดรหัสวิดีโอที่ใช้การเร่งด้วยฮาร์ดแวร์ซึ่งทำงานได้ ประสิทธิภาพการสตรีมอาจลดลงอย่างมากในการกำหนดค่านี้</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>คลิกปุ่มความช่วยเหลือเพื่อดูข้อมูลเพิ่มเติมเกี่ยวกับการแก้ปัญหานี้</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>การเร่งด้วยฮาร์ดแวร์ใช้ไม่ได้บน XWayland การใช้ต่อบน XWayland อาจทำให้ประสิทธิภาพการสตรีมต่ำ ลองเรียกใช้ด้วย QT_QPA_PLATFORM=wayland หรือเปลี่ยนไปใช้ X11</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>คลิกปุ่มความช่วยเหลือเพื่อดูข้อมูลเพิ่มเติม</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>Corvantis Client เวอร์ชันนี้ไม่ได้ปรับให้เหมาะกับพีซีของคุณ โปรดดาวน์โหลด Corvantis Client เวอร์ชัน &apos;%1&apos; เพื่อประสิทธิภาพการสตรีมที่ดีที่สุด</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>Corvantis Client ตรวจพบเกมแพดที่ไม่มีการแมป:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>คลิกปุ่มความช่วยเหลือเพื่อดูวิธีแมปเกมแพด</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>การถ่ายโอนไฟล์: รอดำเนินการ %1 — ดูความคืบหน้า</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>การถ่ายโอนไฟล์รอการตรวจทาน — เปิด</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>การถ่ายโอนไฟล์: หยุดชั่วคราวหรือถูกขัดจังหวะ %1 — ทำต่อ</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>การถ่ายโอนไฟล์เสร็จแล้ว — ดูผลลัพธ์</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>พีซีเครื่องนี้ไม่พร้อมแล้ว ตรวจสอบที่พีซีเกมมิ่งแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>การถ่ายโอนไฟล์: ล้มเหลว %1 — ดูสาเหตุ</translation>
    </message>
</context>
</TS>
