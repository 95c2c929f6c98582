<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>Thêm PC chơi game</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>Đặt tên cho PC này (không bắt buộc)</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>PC tuyệt vời nào cũng xứng đáng có một cái tên. Tên PC của bạn là gì? (Hoàn toàn tùy chọn)</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>Tên PC chơi game (không bắt buộc)</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Nhập địa chỉ IP của PC máy chủ:</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>Địa chỉ IP máy chủ</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>Thêm IP máy chủ</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Đăng nhập để khởi động và ghép nối PC chơi game của bạn</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>Nếu bạn không thay đổi giới hạn phiên, PC chơi game sẽ tự động tắt sau 2 giờ. Bạn có thể kéo dài giới hạn lên đến 12 giờ trên trang tài khoản.</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>Mở trang tài khoản</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Tên người dùng hoặc mã định danh</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Mật khẩu hoặc token bí mật</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>Dùng cùng thông tin đăng nhập cho Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>Thông tin đăng nhập Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>Tên người dùng Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>Mật khẩu Corvantis Host</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>Lưu thông tin đăng nhập trên thiết bị này</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Khởi động và ghép nối</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>Dùng IP máy chủ thay thế</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>Quay lại ghép nối tự động</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Cài đặt nâng cao</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Bộ giải mã video</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Tự động (Khuyến nghị)</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Ép giải mã phần mềm</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Ép giải mã phần cứng</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Codec video</translation>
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
        <translation>AV1 (Thử nghiệm)</translation>
    </message>
    <message>
        <source>Enable HDR (Experimental)</source>
        <translation>Bật HDR (Thử nghiệm)</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Luồng phát sẽ hỗ trợ HDR, nhưng một số trò chơi có thể cần màn hình HDR trên PC máy chủ để bật chế độ HDR.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>PC này không hỗ trợ phát HDR.</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>Bật YUV 4:4:4 (Thử nghiệm)</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Phù hợp để phát màn hình nền và trò chơi nhiều chữ, nhưng không khuyến nghị cho trò chơi nhịp độ nhanh.</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>Mở khóa giới hạn tốc độ bit (Thử nghiệm)</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>Mở khóa tốc độ bit video cực cao để dùng với máy chủ Sunshine. Chỉ nên dùng khi phát qua kết nối Ethernet LAN có dây.</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Tự động tìm PC trong mạng cục bộ (Khuyến nghị)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Tự động phát hiện kết nối bị chặn (Khuyến nghị)</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Hiện thống kê hiệu năng khi phát</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Hiển thị thông tin hiệu năng luồng phát theo thời gian thực khi đang phát.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>Bạn có thể bật/tắt bất cứ lúc nào khi đang phát bằng Ctrl+Alt+Shift+S hoặc Select+L1+R1+X.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Lớp phủ hiệu năng không được hỗ trợ trên Steam Link hoặc Raspberry Pi.</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Unavailable</source>
        <translation>Không khả dụng</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Tiếp tục trò chơi</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Thoát trò chơi</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>Chuẩn bị VM cho kết nối GPU</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>Kết nối với VM</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Khởi chạy trò chơi</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Khởi chạy trực tiếp</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Khởi chạy ứng dụng này ngay khi chọn máy chủ, bỏ qua lưới chọn ứng dụng.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Ẩn trò chơi</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Ẩn trò chơi này khỏi lưới ứng dụng. Để truy cập trò chơi ẩn, nhấp chuột phải vào máy chủ và chọn %1.</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Xem tất cả ứng dụng</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Dừng VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Buộc dừng VM</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>VM đã chọn không còn khả dụng hoặc danh tính của nó đã thay đổi. Hãy làm mới danh sách VM và chọn lại.</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>Một thao tác VM đang được thực hiện.</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Sẵn sàng kết nối — GPU passthrough đang hoạt động</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>Không có trạng thái VM</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>Chưa xác minh độ sẵn sàng của GPU</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>Đã gán GPU — đang chờ máy ảo khách kết nối</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>Cần chuẩn bị GPU</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>VM chưa sẵn sàng để kết nối</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>Không khả dụng khi GPU passthrough đang hoạt động</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>Trực tuyến và sẵn sàng khởi chạy</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>VM đang khởi động</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>Lỗi VM</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>Chưa xác minh độ sẵn sàng của GPU — chọn để kiểm tra</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>Đã gán GPU — đang chờ Corvantis Host và proxy kết nối</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>VM đang chạy không có GPU passthrough — chọn để chuẩn bị</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>VM đã dừng; chọn VM sẽ khởi động nó</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>Không khả dụng khi một VM đang giữ GPU</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>Đang chờ thao tác VM</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>Ứng dụng đang chạy · Sẵn sàng tiếp tục</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>Sẵn sàng khởi chạy</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>Sẵn sàng tiếp tục · GPU passthrough đang hoạt động</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>Sẵn sàng kết nối · GPU passthrough đang hoạt động</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>Đã gán GPU · Đang chờ máy ảo khách</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>VM đã dừng</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>Ứng dụng đã chọn không còn khả dụng. Vui lòng chọn lại.</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>Ứng dụng đang chạy đã thay đổi. Hãy xem lại danh sách ứng dụng trước khi thử lại.</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>Ứng dụng đã chọn đã thay đổi hoặc không còn sẵn sàng khởi chạy. Vui lòng chọn lại.</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Máy tính này dường như không có ứng dụng nào hoặc một số ứng dụng đang bị ẩn</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>TẤT CẢ ỨNG DỤNG / BAO GỒM ỨNG DỤNG ẨN</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>ỨNG DỤNG VÀ MÁY ẢO CỦA BẠN</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>Đang hiển thị %1 mục</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Bạn có chắc muốn thoát %1? Mọi tiến trình chưa lưu sẽ bị mất.</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>Thao tác ứng dụng không khả dụng</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>Ứng dụng này không phải là VM nên không thể khởi động như một VM.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Máy tính</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>Không có danh tính VM. Hãy làm mới danh sách VM trước khi dừng.</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>Không thể mở hộp thoại khởi động lại. Vui lòng cập nhật hoặc cài đặt lại Corvantis Client.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Không rõ địa chỉ máy chủ. Hãy làm mới máy chủ và thử lại.</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Dừng VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Buộc dừng VM</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>Chuẩn bị GPU passthrough</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>%1 đang chạy mà không có GPU passthrough. Việc chuẩn bị sẽ khởi động lại VM và có thể làm gián đoạn luồng phát từ máy chủ. Hãy lưu công việc trước. Tiếp tục?</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>Buộc dừng %1? Thao tác này tắt VM ngay lập tức mà không tắt máy đúng cách, giống như rút phích cắm điện. Công việc chưa lưu sẽ bị mất. Tiếp tục?</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>Dừng %1? Mọi công việc chưa lưu trong VM này có thể bị mất.</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>Lỗi VM</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>Không có thông tin đăng nhập đã lưu</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>Chưa lưu thông tin đăng nhập Sunshine cho máy chủ này. Hãy dùng Quản lý thông tin đăng nhập trong Cài đặt để lưu tên người dùng và mật khẩu, rồi thử lại.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>Cài đặt âm thanh</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Cấu hình âm thanh</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>Âm thanh vòm 5.1</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>Âm thanh vòm 7.1</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Tắt tiếng loa của PC máy chủ khi phát</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Bạn phải khởi động lại trò chơi đang chơi để cài đặt này có hiệu lực</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>Tắt tiếng luồng âm thanh khi Corvantis Client không phải cửa sổ đang hoạt động</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Tắt tiếng Corvantis Client khi bạn Alt+Tab ra khỏi luồng phát hoặc nhấp vào cửa sổ khác.</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>Ghép nối tự động</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Đăng nhập để khởi động và ghép nối PC chơi game của bạn</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Tên người dùng hoặc mã định danh</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Mật khẩu hoặc token bí mật</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Lưu thông tin đăng nhập cho lần sau</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Khởi động và ghép nối</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>AutoPairFlow</name>
    <message>
        <source>Gaming PC</source>
        <translation>PC chơi game</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>Đã xảy ra lỗi – xem thông báo…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Vui lòng nhập cả tên người dùng và mật khẩu.</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>Đang thử đăng nhập Corvantis lại…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>Xác thực API (Bảng điều khiển trực tuyến)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Thông tin ghép nối Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Xác thực tắt máy</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>Đã lưu thông tin đăng nhập cho %1</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>Đã ghép nối, nhưng không lưu được %1. Hãy kiểm tra cài đặt lưu trữ thông tin đăng nhập.</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>Ghép nối hết thời gian chờ khi máy chủ Corvantis vẫn đang khởi động. Vui lòng chờ vài giây rồi thử lại.</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>PC chơi game trực tuyến – Đang ghép nối…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>Đã ghép nối, nhưng không lưu được thông tin đăng nhập. Dùng Quản lý thông tin đăng nhập để thử lại.</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>Cần thông tin đăng nhập Corvantis – %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>Cần thông tin đăng nhập Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Tên người dùng Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Mật khẩu Corvantis</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>BasicSettingsGroup</name>
    <message>
        <source>Basic Settings</source>
        <translation>Cài đặt cơ bản</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Độ phân giải và FPS</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>Đây là các giá trị phát thủ công cố định. Các mẫu đã phát hiện hiển thị kích thước điểm ảnh của từng màn hình; chúng không theo cửa sổ. Dùng menu Thiết lập màn hình của PC để khớp tự động trên màn hình nơi bạn bắt đầu phát.</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>Giá trị quá cao so với PC hoặc kết nối mạng có thể gây trễ, giật hoặc lỗi. Khả năng hỗ trợ của bộ giải mã được kiểm tra trên màn hình đã chọn khi bắt đầu phát.</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>Gốc: %1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>Gốc (không tính tai thỏ): %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>Tùy chỉnh (%1 FPS)</translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation>Tốc độ bit video:</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>Tốc độ bit video: %1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Giảm tốc độ bit khi kết nối chậm. Tăng tốc độ bit để cải thiện chất lượng hình ảnh.</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>Dùng mặc định (%1 Mbps)</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Chế độ hiển thị</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Toàn màn hình thường cho hiệu năng tốt nhất, nhưng cửa sổ không viền có thể hoạt động tốt hơn với các tính năng như macOS Spaces, Alt+Tab, công cụ chụp màn hình, lớp phủ trên màn hình, v.v.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Toàn màn hình</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Cửa sổ không viền</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Cửa sổ</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Khuyến nghị)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Tắt V-Sync cho độ trễ kết xuất dưới một khung hình, nhưng có thể gây xé hình thấy rõ</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Điều nhịp khung hình</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Điều nhịp khung hình giảm hiện tượng giật nhẹ bằng cách trì hoãn các khung hình đến quá sớm</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>GeForce Experience không chính thức hỗ trợ độ phân giải tùy chỉnh, nên sẽ không đặt độ phân giải màn hình máy chủ. Bạn sẽ cần đặt thủ công khi đang trong trò chơi.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Độ phân giải mà máy khách hoặc PC máy chủ không hỗ trợ có thể gây lỗi phát.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Nhập độ phân giải tùy chỉnh:</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Nhập tốc độ khung hình tùy chỉnh:</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>Chơi trò chơi web</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>Kết nối với PC chơi game</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Bỏ qua</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>Tắt cưỡng bức PC chơi game này (cần xác nhận).</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>Bỏ qua thông báo này.</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>Còn %1 phút %2 giây</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>Đang khởi động ở chế độ nền</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>Đang chuẩn bị khởi động %1…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>PC này đã bị xóa. Hãy chọn một PC để khởi động lại.</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>%1 đã sẵn sàng kết nối. Hãy kết thúc trò chơi bất cứ khi nào bạn muốn.</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>%1 không còn trực tuyến. Quay lại PC chơi game để kiểm tra trạng thái.</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>%1 đang trực tuyến, nhưng phiên bản máy chủ phát trực tuyến của nó không được hỗ trợ.</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>%1 đang khởi động — chơi một trò chơi web trong lúc chờ.</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>Nhập tài khoản bật nguồn để khởi động %1.</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>%1 đang phản hồi. Đang kiểm tra dịch vụ phát trực tuyến…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>Đã dừng theo dõi khởi động. Hãy kiểm tra trạng thái PC trước khi kết nối.</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>Đang chuẩn bị tắt cưỡng bức %1…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>Dịch vụ phát trực tuyến chưa sẵn sàng. Hãy kiểm tra PC và thử lại.</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>Đã tắt camera.</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>Camera đã chọn không khả dụng. Hãy chọn camera trong Cài đặt.</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>Không tìm thấy camera cục bộ.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Đang khởi động camera…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>Camera này không cung cấp độ phân giải/tốc độ khung hình đã chọn. Hãy chọn chế độ được hỗ trợ.</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>Không truy cập được camera. Hãy kiểm tra quyền và xem có ứng dụng khác đang dùng camera không.</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>Camera đã ngắt kết nối hoặc quyền truy cập đã bị thu hồi.</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>Camera không khả dụng. Hãy bật chuyển tiếp camera trên Linux Host và kết nối lại.</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>Máy chủ này không cung cấp chế độ camera đã chọn.</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 Đang chuyển phương thức truyền camera…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>Camera BẬT - %1x%2, tối đa %3 FPS · %4 - Ctrl+Alt+Shift+B: tắt</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>Việc ghi hoặc tải lên camera đã ngừng tiến triển.</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>Không thể cấu hình phiên camera.</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Camera mặc định</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>Hình ảnh camera không đáp ứng độ phân giải hoặc định dạng đã chọn.</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>Khung hình camera vượt quá giới hạn của chế độ đã chọn.</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>Mã hóa camera thất bại.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Mã hóa camera bằng phần cứng thất bại.</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>Đầu ra bộ mã hóa camera không mong đợi.</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>Không thể khởi động camera nén.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>Chuyển tiếp camera (Linux Host)</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>Camera đã lưu (làm mới để xem)</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Camera mặc định</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>Làm mới danh sách camera</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>Trong khi phát, nhấn Ctrl+Alt+Shift+B để bật hoặc tắt camera. Mỗi phiên đều bắt đầu với camera tắt. Yêu cầu Qt 6.4+ Multimedia và camera ảo Linux Host đã được cấu hình. Dùng luồng H.264/H.265 của camera nếu có, nếu không thì dùng H.264 phần cứng, sau cùng là JPEG để tương thích. Trạng thái camera cho biết đường truyền đã chọn. Các chế độ cao hơn cần camera có khả năng phù hợp và đủ băng thông ở máy khách, máy chủ và mạng.</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>Độ phân giải và tốc độ khung hình camera</translation>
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
        <translation>Không khả dụng</translation>
    </message>
    <message>
        <source>The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.</source>
        <translation>Phải tắt máy chủ trước khi khởi chạy ứng dụng này ở chế độ bare-metal. Sau khi tắt, hãy chờ 6 phút rồi mới khởi động lại máy chủ Bare Metal.</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Tiếp tục trò chơi</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Thoát trò chơi</translation>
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
        <translation>Không thể kết nối với %1</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>Máy tính %1 chưa được ghép nối. Vui lòng mở Corvantis Client để ghép nối trước khi lấy danh sách trò chơi.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Đang thiết lập kết nối với PC...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Đang ghép nối... Vui lòng nhập &apos;%1&apos; trên %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Ghép nối thành công</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 đã được ghép nối</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>Đã ghép nối %1, PC tại %2, thành một PC riêng: đây là một PC khác với %3, PC đó được giữ nguyên. Nếu %3 không còn nữa, hãy xóa máy trong Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Đang thiết lập kết nối với PC...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Đang thoát ứng dụng...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>Không tìm thấy ứng dụng %1</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Đang thiết lập kết nối với PC...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Đang tải danh sách ứng dụng...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Bạn có chắc muốn thoát %1? Mọi tiến trình chưa lưu sẽ bị mất.</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>Máy tính %1 chưa được ghép nối. Vui lòng mở Corvantis Client để ghép nối trước khi phát trực tuyến.</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Thoát ứng dụng thất bại, lý do: %1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>Danh tính của %1 đã thay đổi: máy không còn xuất trình chứng chỉ đã dùng khi ghép nối. Nếu máy đã được cài đặt lại, hãy ghép nối lại bằng &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; và nhập PIN đó trên máy chủ; nếu không, hãy xóa máy trong Corvantis Client.</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>%1 không phản hồi tại %2: PC ở địa chỉ đó là %3, một PC khác trong danh sách của bạn. Nếu %1 không còn nữa, hãy xóa máy trong Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>%1 hiện phản hồi với một ID không thể dùng để đặt tên cho dữ liệu mà client này lưu về nó, nên bản ghi của nó được giữ nguyên.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>PC tại %1 phản hồi với danh tính của %2, một PC khác trong danh sách của bạn, nên PC này không được thêm và %2 được giữ nguyên. Mỗi PC cần có danh tính riêng: hãy kiểm tra phần mềm máy chủ trên PC tại %1, rồi ghép nối lại.</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>%1 hiện phản hồi với danh tính của %2, một PC khác trong danh sách của bạn, nên cả hai bản ghi đều được giữ nguyên. Mỗi PC cần có danh tính riêng: hãy kiểm tra phần mềm máy chủ trên %1, rồi ghép nối lại.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>PC tại %1 phản hồi với danh tính của %2 nhưng là một PC khác, nên PC này không được ghép nối gì cả và %2 được giữ nguyên. Mỗi PC cần có danh tính riêng: hãy kiểm tra phần mềm máy chủ trên PC tại %1, rồi ghép nối lại.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Không xác định</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Trực tuyến</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Ngoại tuyến</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Đã ghép nối</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Chưa ghép nối</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Tên: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Trạng thái: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Địa chỉ đang dùng: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Địa chỉ cục bộ: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Địa chỉ từ xa: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>Địa chỉ IPv6: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Địa chỉ thủ công: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>Địa chỉ MAC: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Trạng thái ghép nối: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID trò chơi đang chạy: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>Cổng HTTPS: %1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>Không thể bắt đầu tắt hệ thống.</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>Lựa chọn PC không hợp lệ.</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>PC này hiện đang ngoại tuyến.</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>PC này không hỗ trợ tắt máy chủ.</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>Không có địa chỉ nào truy cập được cho PC này.</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>Thiếu chứng chỉ máy chủ. Hãy ghép nối với PC này trước rồi thử lại.</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>Tắt máy chủ cần thông tin đăng nhập Sunshine đã lưu cho PC này. Dùng Quản lý thông tin đăng nhập để lưu rồi thử lại.</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>Chưa xác nhận tắt máy: %1 không phản hồi. Có thể máy đã tắt, hoặc không truy cập được từ mạng này.</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Danh tính đã thay đổi</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Xung đột danh tính</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Username</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Đang lưu…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
</context>
<context>
    <name>CustomValueDialog</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Nhập một số nguyên từ %1 đến %2.</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Bạn có chắc muốn xóa &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>Máy tính này ở địa chỉ %1 (%2).</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>PC này không còn khả dụng. Hãy hủy và chọn lại.</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>Chọn thiết lập màn hình cho thiết bị khách này và PC này. Khớp tự động dùng màn hình nơi bạn bắt đầu phát, ở 60 Hz / 60 FPS. Thiết lập được kiểm tra lại trước mỗi lần phát, không bao giờ trong lúc bạn đang chơi.</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>Đây là ứng dụng VM qua proxy. Để tự động khớp màn hình, hãy ghép nối với mục máy chủ riêng của VM và dùng Thiết lập màn hình tại đó. Màn hình của PC chơi game vật lý sẽ không bị thay đổi. Với kết nối này, hãy đặt thủ công màn hình máy ảo khách và độ phân giải máy khách.</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>Không thể nhận diện màn hình hiện tại với chế độ điểm ảnh gốc. Hãy kiểm tra kết nối màn hình và thử lại Tự động, hoặc chọn Thủ công.</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>Thiết lập thủ công giữ nguyên độ phân giải và FPS trong Cài đặt máy khách. Trên máy chủ, mở Cài đặt hiển thị của hệ điều hành, chọn màn hình phát (VDD trên Windows) và chọn cùng độ phân giải. Bắt đầu với 60 Hz và 60 FPS. Bạn có thể đổi lựa chọn này sau trong menu Thiết lập màn hình của PC.</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>Đang dùng cài đặt phát thủ công của bạn.</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>Đang kiểm tra PC đã chọn trước khi áp dụng %1 × %2 ở 60 Hz…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>Máy chủ không hỗ trợ độ phân giải %1 × %2 của màn hình bạn ở 60 Hz. Hãy chọn một độ phân giải được hỗ trợ bên dưới (tỷ lệ khung hình gần nhất ở đầu), hoặc đặt thủ công cả hai phía trong Cài đặt hiển thị và Cài đặt máy khách.</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>Máy khách và máy chủ đã khớp ở %1 × %2, 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>Màn hình máy khách đã thay đổi trong khi yêu cầu tới máy chủ đang chờ. Chế độ của máy chủ có thể đã thay đổi. Hãy kiểm tra hoặc thử lại Tự động cho màn hình hiển thị ở trên.</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>Màn hình máy khách đã thay đổi. Khớp tự động sẽ dùng màn hình hiển thị ở trên; hãy thử lại để kiểm tra các chế độ được hỗ trợ.</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>Cần kết nối máy chủ đã ghép nối và xác minh chứng chỉ. Hãy ghép nối với PC này trước khi dùng Khớp tự động.</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>Đang áp dụng và xác minh chế độ hiển thị của máy chủ…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>Đang kiểm tra các chế độ được hỗ trợ trên màn hình máy chủ đã chọn…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>Chưa xác nhận thay đổi màn hình. Có thể nó đã được áp dụng. Hãy kiểm tra cài đặt hiển thị của máy chủ trước khi thử lại, hoặc tiếp tục với cài đặt máy khách thủ công.</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Máy chủ này không cung cấp danh sách chế độ hiển thị đã xác minh. Hãy cập nhật lên máy chủ hỗ trợ Khớp màn hình, hoặc thiết lập thủ công: chọn màn hình phát trong Cài đặt hiển thị của máy chủ, rồi đặt cùng độ phân giải và 60 FPS trong Cài đặt máy khách.</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Máy chủ này không cung cấp danh sách chế độ hiển thị tương thích. Hãy cập nhật máy chủ lên bản hỗ trợ Khớp màn hình, hoặc thiết lập thủ công: chọn màn hình phát trong Cài đặt hiển thị của máy chủ, rồi đặt cùng độ phân giải và 60 FPS trong Cài đặt máy khách.</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>Phản hồi hiển thị không khớp với máy chủ đã chọn. Sẽ không có luồng phát nào tự động bắt đầu.</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>Máy chủ không thể khớp màn hình này. Hãy thiết lập thủ công hoặc thử lại khi máy chủ rảnh.</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>Điều khiển màn hình tự động không khả dụng. Hãy cấu hình thủ công màn hình máy chủ và độ phân giải máy khách.</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>Máy chủ trả về thông tin nhận dạng màn hình không đầy đủ. Hãy thiết lập thủ công.</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>Máy chủ không xác nhận độ phân giải và tần số quét đã yêu cầu. Hãy kiểm tra thủ công Cài đặt hiển thị của máy chủ.</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>Máy chủ trả về danh sách chế độ không hợp lệ.</translation>
    </message>
    <message>
        <source>%1 × %2 at 60 Hz</source>
        <translation>%1 × %2 ở 60 Hz</translation>
    </message>
</context>
<context>
    <name>DisplayMatchDialog</name>
    <message>
        <source>Display Setup</source>
        <translation>Thiết lập màn hình</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>Màn hình %1: %2 × %3 điểm ảnh gốc. Mặc định tự động: 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>Màn hình %1: không có chế độ điểm ảnh gốc. Hãy thiết lập thủ công hoặc thử lại sau khi kiểm tra kết nối màn hình.</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>Ghi nhớ cho màn hình và PC này</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>Màn hình máy chủ có thể tối đi trong giây lát. Hủy lúc này không hoàn tác được thay đổi chế độ mà máy chủ đã chấp nhận.</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>Khớp tự động (khuyến nghị)</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Thiết lập thủ công</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>Dùng độ phân giải được hỗ trợ đã chọn</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>Dùng cài đặt thủ công cho PC này</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>Thử lại khớp tự động</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>FileTransferManager</name>
    <message>
        <source>Cannot clear local download state; restore its destination access first.</source>
        <translation>Không thể xóa trạng thái tải xuống cục bộ; hãy khôi phục quyền truy cập đích trước.</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>Không thể xóa lịch sử truyền đã lưu.</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>Giới hạn hàng đợi truyền</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>Không có lịch sử không hoạt động để xóa. Các lượt truyền đang chạy và đang chờ được giữ lại.</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>Không thể lưu yêu cầu xóa lịch sử. Hãy khôi phục quyền truy cập bộ nhớ của máy khách trước khi xóa.</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>Đã xóa %1 mục không hoạt động. Các lượt truyền đang chạy và đang chờ vẫn tiếp tục; tệp đã hoàn tất được giữ lại.</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>Xem lại: %1 tệp mới, %2 bản sao giữ cả hai, %3 bỏ qua, %4 thay thế, %5 thư mục.</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>Danh tính hoặc ghép nối của máy chủ đã thay đổi. Hãy chọn lại máy chủ mong muốn.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Máy khách đã đóng. Các phiên máy chủ được giữ lại sẽ tự động hết hạn.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>Đã đạt giới hạn hàng đợi truyền. Hãy xóa các mục đã hoàn tất trước khi thêm mới.</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>Máy chủ đã chọn không khả dụng hoặc không còn được ghép nối.</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>Máy chủ đã chọn thay đổi trong lúc cấp quyền truy cập tệp. Hãy chọn lại.</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>Chọn tệp</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>Máy chủ không khả dụng hoặc chưa ghép nối.</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>Đang đọc thư mục máy chủ được cấp quyền…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>Danh tính máy chủ đã thay đổi; hãy làm mới trước khi tải xuống.</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>Hãy chọn một thư mục đích cục bộ có sẵn.</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>%1 mục. Đã bỏ qua %2 mục không được hỗ trợ.</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>Đang hiển thị một trang mục; dùng Tiếp để tiếp tục.</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>Danh tính máy chủ đã thay đổi trong lúc chọn thư mục.</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>Thư mục không đầy đủ hoặc vượt giới hạn; hãy chọn riêng từng tệp được hỗ trợ.</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>Bảng kê thư mục máy chủ không hợp lệ hoặc không di động.</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>Không thể lưu toàn bộ kế hoạch tải xuống. Hãy khôi phục bộ nhớ và khởi động lại máy khách.</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>Đã xếp hàng tải xuống thư mục.</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>Đang chờ hủy dữ liệu được giữ trên máy chủ…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>Đã hủy cục bộ. Mọi phiên máy chủ chưa xác nhận sẽ tự động hết hạn.</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>Đã tạm dừng trước khi tải lên.</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>Đang thử lại yêu cầu hủy đang chờ…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>Đang chờ tiếp tục…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>Không thể tiếp tục: máy chủ không khả dụng hoặc ghép nối đã thay đổi.</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>Danh tính máy chủ đã thay đổi; hãy làm mới tệp máy chủ.</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>Không thể thử lại: máy chủ không khả dụng hoặc ghép nối đã thay đổi. Hãy chọn lại máy chủ mong muốn.</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>Đã cập nhật vị trí nguồn. Khi tiếp tục sẽ xác minh nội dung gốc.</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>Đã cập nhật quyền truy cập thư mục. Khi tiếp tục sẽ xác minh các tệp đã bắt đầu trước đó.</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>Đã cập nhật quyền truy cập đích. Khi tiếp tục sẽ xác thực vùng tạm gốc, quyền sở hữu thư mục và nội dung trước khi chạy tiếp.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>Không thể lưu trạng thái khôi phục truyền. Hãy khôi phục bộ nhớ cục bộ và quyền, rồi khởi động lại máy khách.</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>Không thể tạo thư mục lịch sử truyền.</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>Không thể khóa lịch sử truyền; có thể một máy khách khác đang dùng.</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>Không thể mở khóa lịch sử truyền.</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>Không thể đọc yêu cầu dọn lịch sử đang chờ.</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>Yêu cầu dọn lịch sử đang chờ không hợp lệ; hãy giữ lại dữ liệu khôi phục của nó.</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>Danh tính lượt truyền đã xóa không hợp lệ.</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>Không thể khôi phục kế hoạch thư mục.</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>Kế hoạch thư mục đã lưu không hợp lệ.</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>Danh tính kế hoạch thư mục không hợp lệ.</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>Không thể phục hồi kế hoạch thư mục.</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>Không thể xác nhận kế hoạch thư mục đã khôi phục.</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>Hàng đợi truyền đã lưu vượt quá giới hạn.</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>Việc hủy bị gián đoạn. Tiếp tục sẽ thử lại việc hủy, không phải tải lên.</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>Không rõ lượt tải lên trước đã hoàn tất chưa. Hãy kiểm tra đích trước khi thử lại.</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>Đã khôi phục lượt truyền. Tiếp tục để kiểm tra quyền truy cập máy chủ và nguồn.</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>Thư mục chứa tên tệp không được hỗ trợ hoặc bị dành riêng.</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>Không hỗ trợ thư mục chứa liên kết hoặc tệp đặc biệt.</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>Thư mục vượt giới hạn 4096 mục, 32 cấp hoặc độ dài đường dẫn.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>Đã đạt giới hạn hàng đợi truyền.</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>Không thể lưu toàn bộ kế hoạch thư mục. Chưa gửi dữ liệu thư mục nào.</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>Không thể hoàn tất lưu kế hoạch thư mục.</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>Thư mục này quá lớn để truyền một lần: %1 mục của nó chiếm nhiều hơn %2 MiB mà máy khách có thể ghi lại cho một thư mục. Hãy truyền lần lượt từng thư mục con.</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>Một lượt truyền quá lớn để lưu và sẽ không được khôi phục sau khi khởi động lại.</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>Không thể đọc một số lượt truyền đã lưu nên chúng không được hiển thị.</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>Đã khôi phục trạng thái hoàn tất cục bộ đã xác minh.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Đã hủy tải xuống.</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>Đã tạo thư mục cục bộ.</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>Đã bỏ qua tệp cục bộ có sẵn.</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>Đang chuẩn bị ảnh chụp tải xuống bất biến trên máy chủ…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>Đã tải xuống và xác minh tổng kiểm.</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>Ảnh chụp tải xuống đã hết hạn hoặc đã được giải phóng. Hãy làm mới tệp máy chủ và chọn lượt tải xuống mới.</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>Danh tính ảnh chụp tải xuống đã thay đổi.</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>Khối tải xuống không hợp lệ.</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>Đang nhận ảnh chụp đã xác minh…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>Tải xuống đã hoàn tất và được xác minh.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Máy khách đã đóng. Các phiên máy chủ được giữ lại sẽ tự động hết hạn.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Đang tải lên…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>Đang tải lên máy chủ cũ; không có xác minh lưu trữ.</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>Máy chủ đang lưu và xác minh tệp…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>Lượt truyền hết thời gian chờ vì mạng không có tiến triển.</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>Chứng chỉ máy chủ đã thay đổi. Hãy kiểm tra máy chủ và ghép nối lại.</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>Phản hồi của máy chủ quá lớn.</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>Đã tạm dừng. Tiếp tục sẽ kiểm tra vị trí mà máy chủ đã nhận.</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>Đã hủy cục bộ; không xác minh được việc hủy trên máy chủ.</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>Đã dừng cục bộ; không xác minh được việc hủy trên máy chủ. Dữ liệu được giữ lại sẽ hết hạn.</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>Đã hủy. Máy chủ có thể đã lưu tệp này; hãy kiểm tra trước khi thử lại.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Đã hủy.</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>Không thể thiết lập kết nối máy chủ đã ghim. Hãy kiểm tra kết nối mạng và ghép nối.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>Không thể lưu trạng thái khôi phục truyền. Hãy khôi phục bộ nhớ cục bộ và khởi động lại máy khách trước khi tiếp tục.</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>Đã hủy cục bộ. Dữ liệu máy chủ chưa xác nhận sẽ hết hạn.</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>Tệp vượt quá phạm vi bộ đếm byte của giao thức.</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>Đang kiểm tra lượt truyền được giữ trên máy chủ…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>Không thể đọc thư mục đã chọn.</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>Không thể đọc tệp thông thường đã chọn.</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>Đang kiểm tra cài đặt tải lên của máy chủ…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>Tải lên thư mục cần máy chủ được cập nhật.</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>Máy chủ không còn hỗ trợ phiên truyền này. Hãy kiểm tra đích trước khi bắt đầu lại.</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>Thư mục do máy chủ cấu hình (máy chủ cũ)</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>Đang chuẩn bị tổng kiểm tệp…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>Máy chủ từ chối yêu cầu (%1): %2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>Tải lên thất bại (HTTP %1): %2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>Máy chủ không trả về cài đặt tải lên hợp lệ. Hãy kiểm tra ghép nối và cập nhật máy chủ.</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>Truyền tệp đang bị tắt trên máy chủ. Hãy bật trong Web UI và khởi động lại.</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>Tệp vượt quá giới hạn kích thước tải lên của máy chủ (%1 MiB).</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>Xem lại tải lên và xử lý xung đột cần máy chủ được cập nhật.</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>Kích thước khối của máy chủ không hợp lệ.</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>Không đọc được tệp nguồn.</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>Tệp nguồn đã lớn lên trong khi chuẩn bị tải lên.</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>Tệp nguồn đã thay đổi trong khi chuẩn bị tải lên. Hãy thử lại sau khi lưu tệp.</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>Nội dung nguồn đã thay đổi. Hãy khôi phục tệp gốc để tiếp tục, hoặc hủy lượt truyền này và chọn lại.</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>Xem lại: %1. Đang chờ bạn phê duyệt.</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>Không thể xem lại tải lên: %1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>Phiên truyền đã hết hạn hoặc máy chủ đã khởi động lại. Hãy kiểm tra đích trước khi thử lại dưới dạng lượt tải lên mới.</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>Phản hồi phiên truyền không hợp lệ. Tiếp tục để kiểm tra trạng thái máy chủ.</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>Siêu dữ liệu thư mục của máy chủ không khớp với mục đã chọn.</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>Siêu dữ liệu truyền của máy chủ không khớp với nguồn. Không gửi thêm dữ liệu.</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>Đã hủy; máy chủ đã xóa lượt tải lên chưa hoàn tất.</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>Đã bỏ qua tệp có sẵn; không thay thế gì.</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>Máy chủ không trả về tên tệp đã lưu.</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>Đã tạo thư mục và ghi nhận trên máy chủ.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>Đã tải lên và xác minh tổng kiểm. Đã xác nhận biên nhận hoàn tất từ máy chủ.</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>Lượt truyền trên máy chủ ở trạng thái %1. Thử lại sẽ bắt đầu lượt tải lên mới.</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>Trạng thái phiên máy chủ không mong đợi. Tiếp tục để kiểm tra trạng thái.</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>Vị trí truyền của máy chủ không hợp lệ.</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>Máy chủ không xác nhận toàn bộ khối. Tiếp tục để kiểm tra trạng thái.</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>Hãy khôi phục tệp nguồn gốc trước khi tiếp tục.</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>Đang xác minh nguồn gốc trước khi tiếp tục…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>Đã dừng cục bộ; việc hủy trên máy chủ chưa được xác nhận. Phiên được giữ lại sẽ hết hạn.</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>Lượt truyền bị gián đoạn: %1. Tiếp tục sẽ kiểm tra trạng thái máy chủ trước.</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>Nguồn đã thay đổi hoặc không còn đọc được. Hãy khôi phục tệp gốc trước khi tiếp tục.</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>Không thể đọc tệp nguồn. Hãy khôi phục quyền truy cập trước khi tiếp tục.</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>Máy chủ đã từ chối lượt tải lên.</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>Máy chủ không xác nhận lượt tải lên hoàn chỉnh. Hãy kiểm tra đích trước khi thử lại.</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>Tổng kiểm của máy chủ không khớp. Hãy kiểm tra đích và nguồn trước khi thử lại.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>Đã tải lên và xác minh tổng kiểm.</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>Đã tải lên. Máy chủ cũ không xác minh nội dung đã lưu; hãy cập nhật máy chủ để xác minh.</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation> Máy chủ có thể đã lưu tệp; hãy kiểm tra trước khi thử lại.</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>phản hồi của máy chủ không hợp lệ</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>Máy chủ này không cung cấp truyền tệp. Cần có Corvantis Host với tính năng truyền tệp được bật trong Web UI của nó.</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>máy chủ không đưa ra lý do</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>Trò chơi web</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>Chơi các trò chơi đơn giản ở đây trong khi PC khởi động hoặc hoàn tất khôi phục GPU.</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>Trò chơi web không khả dụng</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>Đang tìm trò chơi tiếp theo cho bạn</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>Đang tải thư viện trò chơi…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>TRÒ CHƠI WEB</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>Chơi</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>Chạy trên thiết bị này</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>Trình kết xuất web đã dừng. Hãy mở lại trò chơi để thử lại.</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>Chơi một trò chơi trong lúc chờ</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>Trò chơi này có địa chỉ không hợp lệ hoặc bị thiếu.</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>Chưa cài đặt công cụ web. Chọn cách cài đặt:</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>Bản dựng Corvantis Client này không có hỗ trợ trò chơi.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Đang cài đặt...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>Cài đặt qua trình quản lý gói</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>Đang cài đặt... (có thể bạn sẽ được hỏi mật khẩu)</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Đang tải xuống...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>Tải xuống môi trường chạy (tự động)</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>Đang tải xuống môi trường chạy cho trò chơi...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>Có %1 trò chơi</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ Đóng trò chơi</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>Không thể tải trò chơi này.</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>Đang tải trò chơi…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>Không thể tải trò chơi này</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>Quay lại danh sách trò chơi</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>Ánh xạ tay cầm</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>Cài đặt tay cầm</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Đổi nút A/B và X/Y trên tay cầm</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Chuyển tay cầm sang bố cục nút kiểu Nintendo</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Luôn giữ tay cầm số 1 kết nối</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Buộc một tay cầm luôn kết nối với máy chủ, kể cả khi thực tế không có tay cầm nào kết nối với PC này.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Chỉ bật tùy chọn này khi phát trò chơi không hỗ trợ tay cầm kết nối sau khi khởi động.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>Điều khiển chuột bằng tay cầm khi giữ nút &apos;Start&apos;</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>Xử lý đầu vào tay cầm khi Corvantis Client chạy nền</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Cho phép Corvantis Client nhận đầu vào tay cầm ngay cả khi không phải cửa sổ đang được chọn</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>Chuyển tiếp cần điều khiển và vô lăng (xem trước)</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>Phản hồi lực tiêu chuẩn cho cần điều khiển/vô lăng</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>Ánh xạ bàn đạp thanh trượt riêng sang phanh và ga</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>Với trục bàn đạp DirectInput Slider 0/1: ánh xạ Slider 0 sang Linux ABS_BRAKE và Slider 1 sang Linux ABS_GAS. Bật khi bàn đạp PXN riêng hiện dưới dạng thanh trượt. Hãy bắt đầu phiên phát mới sau khi đổi cài đặt này.</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>Cần Linux Host tương ứng. Áp dụng cho lần phát tiếp theo. Gán trục và nút trong trò chơi. Khả năng tương thích phần cứng vẫn đang được thử nghiệm. Chẩn đoán bên dưới giữ mẫu của lần phát gần nhất.</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>Chẩn đoán cần điều khiển và vô lăng</translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation>Xuất chẩn đoán thiết bị</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>Web Games</source>
        <translation>Trò chơi web</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>Chọn một trò chơi nhanh — PC của bạn vẫn đang khởi động ở chế độ nền.</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>Bản trình diễn nặng về GPU</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>Bản trình diễn WebGL/WebGPU này chạy trên GPU của máy tính này. Nó có thể cần GPU cao cấp và có thể chạy kém — hoặc không chạy — trên thiết bị của bạn.</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>Để có trải nghiệm tốt nhất, hãy cài Corvantis Client trên PC chơi game, khởi chạy trò chơi web ở đó, rồi phát PC chơi game sang thiết bị này.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>Tiếp tục trên thiết bị này</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>Tắt cưỡng bức PC chơi game này?</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>Tắt cưỡng bức PC</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>Mục này không phải PC Bare Metal trực tiếp có điều khiển nguồn của nhà cung cấp. Chưa gửi lệnh nào.</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>PC đã chọn đã bị xóa hoặc thông tin điều khiển nguồn đã thay đổi. Chưa gửi lệnh nào.</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>PC: %1
Địa chỉ: %2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>Tắt cưỡng bức sẽ ngắt nguồn ngay lập tức toàn bộ PC chơi game Bare Metal, bao gồm mọi VM đang chạy. Công việc chưa lưu sẽ bị mất và có thể làm hỏng hệ thống tệp hoặc hệ điều hành.</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>Hãy dùng Tắt PC thông thường khi có thể. Tắt cưỡng bức có thể cần thiết nếu quá trình khởi động bị treo trước khi hệ điều hành tải xong.</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>Nhập tài khoản bảng điều khiển của PC này để gửi lệnh tắt cưỡng bức đã xác nhận. Đây là thông tin đăng nhập dùng để khởi động PC chơi game.</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>Đang gửi lệnh tắt cưỡng bức… Đang chờ nhà cung cấp xác nhận.</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>Đang xác thực và kiểm tra PC Bare Metal đã chọn…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>Tên người dùng bảng điều khiển</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>Mật khẩu bảng điều khiển</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>Tắt cưỡng bức</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>Tiếp tục khởi động</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>HardShutdownManager</name>
    <message>
        <source>Invalid PC or secure power-control address. No command was sent.</source>
        <translation>PC hoặc địa chỉ điều khiển nguồn an toàn không hợp lệ. Chưa gửi lệnh nào.</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>Đã hủy tắt cưỡng bức. Chưa gửi lệnh nào. PC có thể vẫn đang khởi động.</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>Phản hồi điều khiển nguồn quá lớn. Hãy kiểm tra trạng thái nguồn của PC trong bảng điều khiển.</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>lỗi mạng hoặc TLS</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>Lệnh tắt cưỡng bức chưa được xác nhận (%1). PC vẫn có thể tắt. Hãy kiểm tra bảng điều khiển trước khi thử lại.</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>Đăng nhập điều khiển nguồn thất bại (%1). Hãy kiểm tra thông tin đăng nhập bảng điều khiển. Chưa gửi lệnh nào.</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>Đăng nhập điều khiển nguồn không được chấp nhận. Chưa gửi lệnh nào.</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>Tài khoản này không xác định đúng một PC Bare Metal khớp với địa chỉ và ID hệ thống đã chọn. Chưa gửi lệnh nào. Hãy kiểm tra địa chỉ công khai của PC và tài khoản bảng điều khiển.</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>Yêu cầu tắt cưỡng bức đã được chấp nhận. Điều này không xác nhận PC đã tắt. Hãy kiểm tra bảng điều khiển trước khi khởi động lại.</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>Nhà cung cấp không xác nhận lệnh tắt cưỡng bức. Hãy kiểm tra trạng thái nguồn của PC trong bảng điều khiển trước khi thử lại.</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>Không nhận được xác nhận. PC vẫn có thể tắt. Hãy kiểm tra bảng điều khiển trước khi thử lại.</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>Xác thực điều khiển nguồn hết thời gian chờ. Chưa gửi lệnh tắt cưỡng bức.</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>Trò chơi web</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation> đang trực tuyến — nhấp vào PC để kết nối</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>Cài đặt máy chủ</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Tối ưu cài đặt trò chơi để phát</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Thoát ứng dụng trên PC máy chủ sau khi kết thúc phát</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Ứng dụng hoặc trò chơi bạn đang phát sẽ đóng khi bạn kết thúc phát. Bạn sẽ mất mọi tiến trình chưa lưu!</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>Tắt PC</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>Tắt %1? Thao tác này sẽ kết thúc mọi luồng phát đang hoạt động trên PC đó.</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>Tắt PC này? Thao tác này sẽ kết thúc mọi luồng phát đang hoạt động.</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>Đang gửi yêu cầu tắt máy tới %1…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>Đang gửi yêu cầu tắt máy…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>Đang tắt máy</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>Đã yêu cầu tắt máy</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Đã chấp nhận lệnh tắt máy.</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>Chưa xác nhận tắt máy</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>Tắt máy thất bại</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Không thể bắt đầu tắt hệ thống.</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>Không có máy chủ nào hoạt động gần đây để tắt</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>Phiên đang hoạt động không hỗ trợ tắt máy chủ</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>Tắt máy chủ cần thông tin đăng nhập Sunshine đã lưu cho PC này. Hãy lưu trong cài đặt máy chủ rồi thử lại.</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>Không thể lưu thông tin đăng nhập Sunshine. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>Đã chấp nhận lệnh tắt máy. Đóng sau 3 giây...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>Không thể bắt đầu tắt hệ thống. Hãy kiểm tra quyền trên máy chủ và thử lại.</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>Tắt máy chủ</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>Để máy chạy</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Thoát Corvantis</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Bạn đang kết nối với %1 (%2). Bạn có muốn tắt máy chủ trước khi thoát Corvantis không?</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Bạn đang kết nối với %1. Bạn có muốn tắt máy chủ trước khi thoát Corvantis không?</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Bạn đang kết nối với một máy chủ %1. Bạn có muốn tắt máy chủ trước khi thoát Corvantis không?</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Bạn có muốn tắt máy chủ trước khi thoát Corvantis không?</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Vui lòng nhập cả tên người dùng và mật khẩu.</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>Để máy chủ tiếp tục chạy sẽ khiến thời gian phiên và việc tính phí vẫn tiếp diễn cho đến khi máy được tắt.</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>Đang gửi yêu cầu tắt máy...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>Cập nhật thông tin đăng nhập</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>Đã dùng thông tin đăng nhập Sunshine cho lần tắt máy này nhưng không lưu được cho lần sau.</translation>
    </message>
</context>
<context>
    <name>InputSettingsGroup</name>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Cài đặt nhập liệu</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>Dùng bảng nhớ tạm gốc của máy chủ cho Ctrl+Alt+Shift+V</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>Khuyến nghị cho ứng dụng màn hình nền. Máy chủ cũ dùng nhập văn bản kiểu cũ. Tắt tùy chọn này để dùng nhập văn bản kiểu cũ trên máy chủ mới hơn.</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>Thao tác dán trên máy chủ</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Ctrl+Shift+V (terminal)</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Tối ưu chuột cho máy tính từ xa thay vì trò chơi</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Cho phép điều khiển chuột liền mạch mà không chiếm con trỏ chuột của máy khách. Lý tưởng khi dùng máy tính từ xa nhưng sẽ không hoạt động trong hầu hết trò chơi.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Bạn có thể bật/tắt khi đang phát bằng Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>LƯU Ý: Do lỗi trong GeForce Experience, tùy chọn này có thể không hoạt động đúng nếu PC máy chủ có nhiều màn hình.</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Bắt phím tắt hệ thống</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Cho phép bắt các phím tắt toàn hệ thống như Alt+Tab, vốn thường do hệ điều hành máy khách xử lý khi đang phát.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>LƯU Ý: Một số phím tắt như Ctrl+Alt+Del trên Windows không ứng dụng nào chặn được, kể cả Corvantis Client.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>khi toàn màn hình</translation>
    </message>
    <message>
        <source>always</source>
        <translation>luôn luôn</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Dùng màn hình cảm ứng như bàn di chuột ảo</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Khi chọn, màn hình cảm ứng hoạt động như bàn di chuột. Khi bỏ chọn, màn hình cảm ứng điều khiển trực tiếp con trỏ chuột.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Đổi nút chuột trái và phải</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Đảo hướng cuộn chuột</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>Toàn màn hình</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Cửa sổ</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>Cài đặt giao diện</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>Chủ đề giao diện</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Cổ điển</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Hiện đại</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>Khởi động lại Corvantis Client để áp dụng chủ đề đã chọn.</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>Cổ điển là giao diện gốc. Hiện đại dùng bảng điều khiển màu xanh navy và bạc hà. Thay đổi chủ đề có hiệu lực sau khi khởi động lại.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation>Chế độ hiển thị giao diện</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Phóng to</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Hiện cảnh báo chất lượng kết nối</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>Hiện tùy chọn ghép nối bằng thông tin đăng nhập khi nhấp vào PC</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>Khi bật, nhấp vào PC chưa ghép nối sẽ mở hộp thoại để chọn PIN hoặc tên người dùng/mật khẩu.</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Hiện cảnh báo cấu hình</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Tích hợp Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Cập nhật trạng thái Discord để hiển thị tên trò chơi bạn đang phát.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Giữ màn hình luôn bật khi phát</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Ngăn trình bảo vệ màn hình khởi động hoặc màn hình chuyển sang chế độ ngủ khi phát.</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>Đặt mật khẩu mã hóa cục bộ</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>Tạo mật khẩu mã hóa cục bộ để lưu an toàn thông tin đăng nhập API trên thiết bị này. Đây không phải mật khẩu tài khoản của bạn.</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>Nhập mật khẩu mã hóa</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>Xác nhận mật khẩu mã hóa</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>Ghi nhớ trên thiết bị này</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>LocalFileBrowserModel</name>
    <message>
        <source>Directory does not exist: %1</source>
        <translation>Thư mục không tồn tại: %1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>Đang đăng nhập và kết nối…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>Quản lý thông tin đăng nhập – %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Quản lý thông tin đăng nhập</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Chưa đặt</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Đã khóa</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>Cần tên người dùng và mật khẩu.</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>Thiếu mã định danh máy chủ.</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>Cần mật khẩu mã hóa để lưu thông tin đăng nhập.</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>Không lưu được thông tin đăng nhập.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Đã lưu</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>Không thể xóa thông tin đăng nhập.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Đã xóa</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>Xác thực API (Bảng điều khiển trực tuyến)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Thông tin ghép nối Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Xác thực tắt máy</translation>
    </message>
</context>
<context>
    <name>MicrophoneSettingsGroup</name>
    <message>
        <source>System default</source>
        <translation>Mặc định hệ thống</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (không có)</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>Micrô (Sonobus)</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>Bật micrô (Sonobus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>Áp dụng cho mọi máy chủ.</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>Dừng thử micrô</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>Thử micrô</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>Không thể bắt đầu thử micrô.</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>Cài đặt micrô nâng cao</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>Đã khởi chạy Sonobus.</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>Không tìm thấy Sonobus. Hãy cài đặt hoặc đặt nó cạnh Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>Máy tính đang khởi động — còn %1 phút %2 giây</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>Đang chuẩn bị máy ảo của bạn</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>Đang khôi phục đồ họa</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>Máy ảo của bạn cần quyền dùng riêng card đồ họa. </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>Card đồ họa đang được trả lại cho màn hình nền. </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>Máy tính sẽ khởi động lại — việc này mất khoảng %1 phút.</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>Đang chuẩn bị khởi động lại %1...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>Đã chấp nhận khởi động lại — ứng dụng sẽ tự động mở</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>Đang chuẩn bị khởi động lại...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>Máy tính đang khởi động — ứng dụng sẽ tự động mở</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>Đã khởi động lại xong — máy tính đang khởi động</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>Đang chuyển chế độ đồ họa — còn %1 phút %2 giây</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>Máy tính đang khởi động. Khi trực tuyến trở lại, ứng dụng sẽ tự động mở.</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>Máy tính đã tắt và đang làm mát. Vui lòng giữ cửa sổ này mở — trò chơi sẽ tự động mở.</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>Hủy khởi động lại?</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>Máy tính đã tắt. Nếu hủy bây giờ, bạn sẽ phải tự khởi động lại máy tính. Bạn có chắc không?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Cancel Restart</source>
        <translation>Hủy khởi động lại</translation>
    </message>
</context>
<context>
    <name>ModernActivityBar</name>
    <message>
        <source>No active transfers</source>
        <translation>Không có lượt truyền nào đang hoạt động</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 đang chờ</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Đang chờ xem lại</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>%1 đã tạm dừng hoặc bị gián đoạn</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Hoạt động gần đây</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Truyền tệp</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>Xem tiến trình  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>Xem lượt truyền  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 thất bại</translation>
    </message>
</context>
<context>
    <name>ModernAppCard</name>
    <message>
        <source>VIRTUAL MACHINE</source>
        <translation>MÁY ẢO</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>MÀN HÌNH NỀN</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>ỨNG DỤNG</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Không khả dụng</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>Chuẩn bị VM</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>Mở ứng dụng</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · Đã ẩn</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Thao tác khác cho %1</translation>
    </message>
</context>
<context>
    <name>ModernPcCard</name>
    <message>
        <source>CHECKING</source>
        <translation>ĐANG KIỂM TRA</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>NGOẠI TUYẾN</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>TƯƠNG THÍCH</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>CẦN GHÉP NỐI</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>TRỰC TUYẾN</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>Đang kiểm tra khả năng truy cập PC này</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>Ngoại tuyến · Có tùy chọn nguồn và kết nối</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>Máy khách này không hỗ trợ phiên bản máy chủ</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>Ghép nối PC này để kết nối</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>Đã ghép nối và khả dụng · Có ứng dụng đang chạy</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>Đã ghép nối và khả dụng</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>Đang kiểm tra trạng thái…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Ngoại tuyến</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>Vấn đề tương thích</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>Cần ghép nối</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>Trực tuyến · Đã ghép nối</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>PHIÊN GẦN NHẤT: %1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>PHIÊN GẦN NHẤT: Đã kết nối</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>Chưa có phiên phát nào được ghi nhận trên thiết bị này</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Thao tác khác cho %1</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>PC DÙNG GẦN NHẤT</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>PC CHƠI GAME CỦA BẠN</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>Thiết lập màn hình</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Tùy chọn PC</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>IDENTITY CONFLICT</source>
        <translation>XUNG ĐỘT DANH TÍNH</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Phản hồi như một PC khác trong danh sách</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Không còn phản hồi bằng chứng chỉ của mình</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>DANH TÍNH ĐÃ THAY ĐỔI</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>MÁY TÍNH CỦA BẠN</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>Thêm PC chơi game của bạn</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>Đăng nhập Halvenor hoặc kết nối với máy chủ của riêng bạn.</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ Thêm PC chơi game</translation>
    </message>
</context>
<context>
    <name>ModernPcTile</name>
    <message>
        <source>Checking…</source>
        <translation>Đang kiểm tra…</translation>
    </message>
    <message>
        <source>Check compatibility</source>
        <translation>Kiểm tra tương thích</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>Mở PC  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>Ghép nối PC</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>Khởi động PC</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Tùy chọn PC</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Gửi tệp…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Duyệt tệp trên máy chủ…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>PC chơi game</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Trợ giúp và hỗ trợ</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Cổng khách hàng</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Phiên bản %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>Trò chơi web</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Truyền tệp</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 đang chờ</translation>
    </message>
</context>
<context>
    <name>ModernStreamSetup</name>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Chưa đặt</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Độ phân giải</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Tốc độ khung hình</translation>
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
        <translation>Tốc độ bit</translation>
    </message>
    <message>
        <source>SAVED PREFERENCES</source>
        <translation>TÙY CHỌN ĐÃ LƯU</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>Thiết lập phát</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>Cài đặt đã lưu cho lần phát tiếp theo</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>Tùy chọn phát</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>Điều chỉnh tùy chọn  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis Client đang kiểm tra kết nối mạng để xác định có cổng bắt buộc nào bị chặn không.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Việc này có thể mất vài giây…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Không thể kiểm tra mạng vì PC này không truy cập được máy chủ kiểm tra kết nối nào của Corvantis Client. Hãy kiểm tra kết nối Internet hoặc thử lại sau.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Mạng này dường như không chặn Corvantis Client. Nếu vẫn gặp sự cố kết nối, hãy kiểm tra cài đặt tường lửa của PC.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Nếu bạn đang muốn phát qua Internet, hãy cài Internet Hosting Tool trên PC chơi game và chạy Internet Streaming Tester đi kèm để kiểm tra kết nối Internet của PC chơi game.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Kết nối mạng hiện tại của PC dường như đang chặn Corvantis Client. Phát qua Internet có thể không hoạt động khi kết nối với mạng này.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Các cổng mạng sau đã bị chặn:</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>Máy chủ không có chứng chỉ đã ghim. Hãy ghép nối trước khi tắt máy chủ.</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>Phản hồi không mong đợi từ Sunshine khi yêu cầu tắt máy.</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>Không truy cập được Sunshine; giả định máy chủ đã ngoại tuyến. Đóng sau 3 giây...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>Yêu cầu tắt máy hết thời gian chờ. Máy chủ có thể đã ngoại tuyến. Đóng sau 3 giây...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>Xác thực với Sunshine thất bại. Hãy kiểm tra thông tin đăng nhập và quyền của máy chủ.</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Đã chấp nhận lệnh tắt máy.</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Không thể bắt đầu tắt hệ thống.</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>Danh tính máy chủ đã thay đổi: máy chủ không còn xuất trình chứng chỉ đã dùng khi ghép nối. Hãy ghép nối lại bằng PIN hoặc xóa máy chủ.</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>Không có chứng chỉ nào được ghim cho máy chủ này. Hãy ghép nối trước.</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>Đã hủy ghép nối</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Thiếu thiết bị thu âm. Cài đặt lại GeForce Experience sẽ khắc phục lỗi này.</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>Phản hồi của máy chủ lớn hơn %1 MiB.</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>Máy chủ trả lời bằng chuyển hướng (HTTP %1), chuyển hướng này không được theo.</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>Ghép nối với %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>Đăng nhập và kết nối</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>Ghép nối bằng PIN (cổ điển)</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>Bắt đầu ghép nối bằng PIN</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>Trạng thái PC: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Trực tuyến</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Ngoại tuyến</translation>
    </message>
    <message>
        <source>Start Gaming PC</source>
        <translation>Khởi động PC chơi game</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>Tắt PC</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Xem tất cả ứng dụng</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Gửi tệp…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Duyệt tệp trên máy chủ…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>Thiết lập màn hình…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Kiểm tra mạng</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Đổi tên PC</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Xóa PC</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Xem chi tiết</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Quản lý thông tin đăng nhập</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>Ghép nối bằng tên người dùng/mật khẩu</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>Tắt cưỡng bức PC…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>Xóa thông tin đăng nhập đã lưu</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Danh tính đã thay đổi</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>Ghép nối lại bằng PIN</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Xung đột danh tính</translation>
    </message>
</context>
<context>
    <name>PcFileDropArea</name>
    <message>
        <source>Drop files or folders to upload</source>
        <translation>Thả tệp hoặc thư mục vào đây để tải lên</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>PC chơi game</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>Máy chủ đã chọn không còn khả dụng.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>Phiên bản GeForce Experience trên %1 không được bản dựng Corvantis Client này hỗ trợ. Bạn phải cập nhật Corvantis Client để phát từ %1.</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>Đang kiểm tra trạng thái máy chủ</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Ngoại tuyến</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>Trực tuyến và sẵn sàng phát</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>Trực tuyến, cần ghép nối</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>PC chơi game</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Không thể kết nối với PC đã chỉ định.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Kết nối Internet của PC này đang chặn Corvantis Client. Phát qua Internet có thể không hoạt động khi kết nối với mạng này.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Nhấp nút Trợ giúp để xem các giải pháp khả dĩ.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Đang tìm máy chủ tương thích trên mạng cục bộ...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>Để kết nối với PC chơi game, hãy nhấp biểu tượng &apos;+&apos; ở trên cùng.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Vui lòng nhập %1 trên PC máy chủ. Hộp thoại này sẽ đóng khi ghép nối hoàn tất.</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>Nếu PC máy chủ đang chạy Corvantis, hãy vào giao diện web Corvantis để nhập PIN.</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>Lỗi mô phỏng</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>Không thể mở các ứng dụng của %1. Hãy thử lại; nếu vẫn lỗi, hãy khởi động lại Corvantis Client.</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>Không có máy tính chơi game nào phản hồi tại %1.</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>%1 không còn được ghép nối với máy tính này. Hãy ghép nối lại để mở các ứng dụng của nó.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>Đã mất kết nối tới %1. Hãy kiểm tra xem máy đã bật và kết nối mạng chưa, rồi mở lại.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Đang kết nối tới %1…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Phản hồi như một PC khác trong danh sách</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>%1 là địa chỉ của %2, máy không còn xuất trình chứng chỉ đã dùng khi ghép nối. Nếu %2 đã được cài đặt lại, hãy ghép nối lại bằng PIN trên thẻ của máy. Nếu một PC khác hiện có địa chỉ này, hãy xóa thẻ của %2 và thêm lại địa chỉ.</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Không còn phản hồi bằng chứng chỉ của mình</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>Ghép nối thất bại: Tên người dùng hoặc mật khẩu không hợp lệ. Vui lòng kiểm tra thông tin đăng nhập và thử lại.</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>Ghép nối thất bại (HTTP %1). Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience trả về lỗi: %1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>Ghép nối thất bại. Vui lòng thử lại khi máy chủ đã sẵn sàng.</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>Máy chủ Sunshine này không hỗ trợ xác thực bằng tên người dùng/mật khẩu. Vui lòng bật &apos;AuthMethod = SQLITE&apos; trong cấu hình Sunshine của máy chủ, hoặc dùng ghép nối thủ công.</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>Ghép nối thất bại: Không truy cập được máy chủ. Vui lòng kiểm tra kết nối mạng và thử lại.</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>Ghép nối thất bại: Sunshine vẫn đang khởi động. Vui lòng chờ vài giây rồi thử lại.</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation> (Lỗi %1)</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>PIN từ PC không khớp. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Bạn không thể ghép nối khi phiên trước vẫn đang chạy trên PC máy chủ. Hãy thoát mọi trò chơi đang chạy hoặc khởi động lại PC máy chủ, rồi thử ghép nối lại.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Ghép nối thất bại. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Đang có một lần ghép nối khác diễn ra.</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>Ứng dụng đang chạy đã thay đổi. Hãy xem lại danh sách ứng dụng trước khi thử lại.</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Trò chơi đang chạy không được khởi động bởi PC này. Bạn phải thoát trò chơi thủ công trên PC máy chủ hoặc dùng thiết bị đã khởi động trò chơi ban đầu.</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>Không thể thoát ứng dụng đang chạy. Vui lòng thử lại.</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>Trình chọn tệp không khả dụng.</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>Trình chọn tệp thất bại: cửa sổ cha không khả dụng.</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>Trình chọn tệp thất bại: không thể lắng nghe phản hồi của portal.</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>Trình chọn tệp thất bại: %1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>Trình chọn tệp thất bại: phản hồi portal không hợp lệ.</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>Trình chọn tệp của màn hình nền không thể hoàn tất yêu cầu.</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>Trình chọn tệp của màn hình nền trả về quá nhiều tệp.</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>Trình chọn tệp thất bại: chưa chọn tệp nào.</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>Trình chọn tệp của màn hình nền trả về một tệp không cục bộ. Hãy chọn tệp cục bộ hoặc thư mục đã gắn kết.</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>Trình chọn tệp của màn hình nền trả về đường dẫn cục bộ không hợp lệ.</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>Token portal của tệp được thả không hợp lệ.</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>Không thể truy cập các tệp được thả: %1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>Danh sách tệp được thả không hợp lệ.</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>Portal trả về đường dẫn tệp không cục bộ.</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>Hãy chờ yêu cầu tắt cưỡng bức hoàn tất trước khi khởi động PC.</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>Đang khởi động… còn 5 phút 30 giây</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>Đang khởi động… còn %1 phút %2 giây</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>Đã chấp nhận yêu cầu bật nguồn</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>Tài khoản ghép nối tự động</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>Tên người dùng API</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>Mật khẩu API</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>Thông tin đăng nhập Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Tên người dùng Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Mật khẩu Corvantis</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>Thử đăng nhập Corvantis lại</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>Không thể lưu thông tin đăng nhập. Lần đăng nhập này vẫn có thể tiếp tục, nhưng bạn sẽ phải nhập lại sau khi khởi động lại máy khách.</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>Bật nguồn từ xa (API)</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>Bật tính năng bật nguồn từ xa</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>Tự động mở ứng dụng sau khi ghép nối tự động</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>Khởi động một PC chơi game đã lưu sẽ hiện thông báo Sẵn sàng kết nối, để trò chơi web không bị gián đoạn.</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>Ghi nhật ký chẩn đoán bật nguồn từ xa (đã ẩn dữ liệu nhạy cảm)</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>Cài đặt riêng cho từng máy chủ (ID VM, chế độ, baremetal) được dịch vụ của bạn hoặc công cụ nâng cao tự động cấu hình.</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>Mặc định hiện lớp phủ mức sử dụng hằng ngày</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>Tự động hiển thị thời gian còn lại trong hạn mức hằng ngày Corvantis mỗi khi bắt đầu phát.</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>Bạn vẫn có thể bật/tắt bất cứ lúc nào bằng Ctrl+Alt+Shift+Y.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>Đã dừng ghi camera dạng nén. Thử lại sẽ dùng đường ghi đã giải mã.</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>Xác nhận camera từ máy chủ không hợp lệ.</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>Tải camera lên thất bại. Hãy kiểm tra thiết lập camera trên Linux Host và kết nối.</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>Camera của máy chủ đang được một phiên khác sử dụng.</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>Camera của máy chủ không khả dụng. Hãy kiểm tra v4l2loopback, quyền truy cập, và đóng mọi ứng dụng đang giữ định dạng camera cũ.</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>Vượt quá dung lượng tải lên camera.</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>Tải camera lên thất bại.</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>Chuẩn bị khung hình camera phần cứng thất bại.</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>Tải lên camera phần cứng thất bại.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Mã hóa camera bằng phần cứng thất bại.</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>Đầu ra camera phần cứng không hợp lệ.</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>Cấu hình camera phần cứng không hợp lệ.</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>Bộ tham số camera phần cứng không hợp lệ.</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>Bộ mã hóa phần cứng không cung cấp luồng camera Annex-B được hỗ trợ.</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>Đầu ra camera phần cứng vượt quá hàng đợi giới hạn.</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>Truyền bảng nhớ tạm chưa hoàn tất. Chưa gửi lệnh dán; hãy thử lại khi máy chủ sẵn sàng.</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>Máy chủ đã từ chối lượt truyền bảng nhớ tạm này. Chưa gửi lệnh dán.</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>Bảng nhớ tạm màn hình nền của máy chủ không khả dụng. Hãy kiểm tra phiên màn hình nền và thử lại.</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>Phiên máy chủ này không hỗ trợ truy cập bảng nhớ tạm gốc. Có thể chọn nhập văn bản kiểu cũ trong Cài đặt nhập liệu.</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>Đã hủy truyền bảng nhớ tạm.</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>Truyền bảng nhớ tạm cần kết nối máy chủ an toàn đã ghép nối.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>Văn bản trong bảng nhớ tạm không hợp lệ hoặc vượt quá 1 MiB.</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>Xác nhận bảng nhớ tạm của máy chủ không hợp lệ. Chưa gửi lệnh dán.</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>Truyền bảng nhớ tạm thất bại. Chưa gửi lệnh dán.</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>Bảng nhớ tạm cục bộ không có văn bản. Dùng Gửi tệp để truyền tệp.</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>Cần thông tin đăng nhập API Corvantis đã lưu để tải hạn mức hằng ngày.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>Không làm mới được hạn mức: tài khoản Corvantis không trả về mã định danh VM.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>Không làm mới được hạn mức: %1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>Không thể bắt đầu truyền bảng nhớ tạm. Chưa gửi lệnh dán; hãy thử lại.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Có</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Không</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation>Đang thoát %1...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>Tệp trên máy chủ</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Lên</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>Lưu vào:</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>Thư mục đích cục bộ có sẵn</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Chọn…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>Chọn đích tải xuống</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>Xung đột cục bộ:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Giữ cả hai</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Bỏ qua tệp có sẵn</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Thay thế tệp có sẵn</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>Chỉ hiển thị vùng tải xuống do máy chủ cấu hình. Alt+L sửa đích cục bộ; Alt+D tải xuống mục đã chọn.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>Quá nhiều lần đăng nhập thất bại. Vui lòng chờ 24 giờ trước khi thử lại.</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>Thông tin đăng nhập không hợp lệ</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>Đã vượt giới hạn yêu cầu. Vui lòng thử lại sau.</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>Yêu cầu hết thời gian chờ</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Xác thực thất bại</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>Xác thực thất bại (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>Bật nguồn từ xa</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>Nhập tài khoản của bạn để bật nguồn PC chơi game này</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Tên người dùng hoặc mã định danh</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Mật khẩu hoặc token bí mật</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Lưu thông tin đăng nhập cho lần sau</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Bật nguồn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>RenameHostDialog</name>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Nhập tên mới cho PC này:</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>Vui lòng chọn ít nhất một tệp.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Choose local files or folders to upload to %1:</source>
        <translation>Chọn tệp hoặc thư mục cục bộ để tải lên %1:</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>Xóa các tệp đã chọn</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/đường/dẫn/tới/tệp (mỗi dòng một tệp)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Duyệt…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>Chọn tệp để tải lên</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Thư mục…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>Chọn thư mục để tải lên</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>Chọn tệp hoặc thư mục, hoặc thả chúng vào một PC đã ghép nối. Thư mục giữ nguyên cấu trúc. Ctrl+Enter để tải lên.</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Chọn tệp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Lên</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>Thêm thư mục này</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>Thêm mục đã chọn</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>Đã chọn: 1 tệp</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>Đã chọn: %1 tệp</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Đang dùng giải mã phần mềm vì bạn chọn ép dùng AV1 khi không có hỗ trợ GPU. Điều này có thể làm giảm hiệu năng phát.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Phần mềm hoặc GPU của máy chủ không hỗ trợ mã hóa AV1.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Đang dùng giải mã phần mềm vì bạn chọn ép dùng HEVC khi không có hỗ trợ GPU. Điều này có thể làm giảm hiệu năng phát.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>PC máy chủ không hỗ trợ mã hóa HEVC.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Đang dùng giải mã phần mềm vì bạn chọn ép dùng H.264 khi không có hỗ trợ GPU. Điều này có thể làm giảm hiệu năng phát.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>PC máy chủ và PC máy khách không hỗ trợ cùng codec video. Điều này có thể làm giảm hiệu năng phát.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>GPU của máy khách không hỗ trợ giải mã H.264. Điều này có thể làm giảm hiệu năng phát.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>HDR không được hỗ trợ với codec H.264.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>GPU của PC này không hỗ trợ giải mã HEVC hoặc AV1 10-bit để phát HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>PC máy chủ không hỗ trợ phát HDR.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Đang dùng giải mã phần mềm vì bạn chọn ép dùng HDR khi không có hỗ trợ GPU. Điều này có thể làm giảm hiệu năng phát.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>GPU của PC này không hỗ trợ giải mã AV1 Main10 để phát HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>GPU của PC này không hỗ trợ giải mã HEVC Main10 để phát HDR.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>PC máy chủ và PC máy khách không hỗ trợ cùng codec video HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>PC máy chủ không hỗ trợ phát YUV 4:4:4.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>PC máy chủ không hỗ trợ phát YUV 4:4:4 với codec video đã chọn.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Đang dùng giải mã phần mềm vì bạn chọn ép dùng YUV 4:4:4 khi không có hỗ trợ GPU. Điều này có thể làm giảm hiệu năng phát.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>GPU của PC này không hỗ trợ giải mã YUV 4:4:4 với codec video đã chọn.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Thiết bị âm thanh hiện tại không hỗ trợ cài đặt âm thanh vòm đã chọn.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Không mở được thiết bị âm thanh. Sẽ không có âm thanh trong phiên này.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>Phiên bản GeForce Experience trên %1 không được bản dựng Corvantis Client này hỗ trợ. Bạn phải cập nhật Corvantis Client để phát từ %1.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Việc bật chế độ chuột máy tính từ xa có thể gây sự cố trong trò chơi.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Cài đặt ép dùng giải mã phần mềm có thể làm giảm hiệu năng phát.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>Cần GeForce Experience 3.0 trở lên để phát 4K.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>Một tay cầm đã kết nối chưa có ánh xạ và sẽ không dùng được. Hãy xem trang Trợ giúp để khắc phục.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>GPU của PC máy chủ không hỗ trợ phát video ở độ phân giải trên 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Codec H.264 không hỗ trợ độ phân giải video trên 4K.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Lựa chọn codec và cài đặt ép giải mã phần cứng không tương thích. GPU của PC này không hỗ trợ giải mã codec bạn đã chọn.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Không thể đáp ứng lựa chọn ép giải mã phần cứng vì GPU của PC này không hỗ trợ giải mã phần cứng.</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>Màn hình cục bộ đã chọn đã thay đổi hoặc không khả dụng. Hãy bắt đầu lại trên màn hình bạn muốn dùng.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Không nhận được video từ máy chủ.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Hãy kiểm tra tường lửa và quy tắc chuyển tiếp cổng cho (các) cổng: %1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Kết nối mạng của bạn đang hoạt động kém. Hãy giảm tốc độ bit video hoặc dùng kết nối nhanh hơn.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Đã xảy ra sự cố trên PC máy chủ khi bắt đầu phát.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Hãy đảm bảo không có nội dung được bảo vệ bằng DRM nào đang mở trên PC máy chủ. Bạn cũng có thể thử khởi động lại PC máy chủ.</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>PC máy chủ báo lỗi mã hóa video nghiêm trọng.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Hãy thử tắt chế độ HDR, đổi độ phân giải phát, hoặc đổi độ phân giải màn hình của PC máy chủ.</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Kết nối đã bị ngắt</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Mã lỗi: %1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Kết nối tới PC chậm
Hãy giảm tốc độ bit</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Kết nối tới PC kém</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>Màn hình cục bộ đã thay đổi trong khi khởi động. Hãy bắt đầu phát lại trên màn hình đã chọn.</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>Đang chờ VM khởi động xong (lần thử %1)</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>VM đang chạy, nhưng dịch vụ phát (Corvantis Host) bên trong không phản hồi. Hãy mở bảng điều khiển VM, đảm bảo Corvantis Host đã được cài và đang chạy trong máy ảo khách, rồi thử lại.</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>Máy chủ trả về lỗi: %1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Không thể khởi tạo bộ giải mã video. Vui lòng kiểm tra cài đặt phát và thử lại.</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>Vulkan thất bại và không có trình kết xuất HDR tương thích. Hãy kết nối lại với định dạng video được hỗ trợ.</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>Cửa sổ bộ giải mã đã mở trên màn hình khác. Hãy thử lại thiết lập màn hình trên màn hình đã chọn.</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>Chế độ chuột bằng tay cầm đang bật
Nhấn giữ Start để tắt</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>Màn hình đã chọn hoặc chế độ gốc của nó đã thay đổi. Hãy thử lại thiết lập màn hình trên màn hình bạn muốn dùng.</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>Màn hình cục bộ đã thay đổi trước khi cửa sổ phát mở. Hãy bắt đầu lại trên màn hình đã chọn.</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>Màn hình đã chọn đã thay đổi trong khi tạo cửa sổ phát. Hãy thử lại trên màn hình đã chọn.</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>Không thể mở toàn màn hình trên màn hình đã chọn: %1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>Trình quản lý cửa sổ đã đặt luồng phát lên màn hình khác. Hãy thử lại trên màn hình đã chọn; trên Wayland, dùng toàn màn hình hoặc quy tắc đặt cửa sổ của compositor.</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>Đã tắt tiếng micrô</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>Thương lượng bảng nhớ tạm gốc thất bại. Hãy kết nối lại trước khi thử lại.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>Văn bản trong bảng nhớ tạm không hợp lệ hoặc vượt quá 1 MiB. Dùng Gửi tệp cho nội dung lớn hơn.</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>Đang gửi bảng nhớ tạm đến máy chủ…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>Đã có một lượt truyền bảng nhớ tạm đang diễn ra.</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>Camera BẬT - Ctrl+Alt+Shift+B: tắt</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>Bảng nhớ tạm của máy chủ đã sẵn sàng. Thao tác dán tự động đã bị hủy sau khi có thao tác nhập hoặc tiêu điểm thay đổi; hãy dùng thao tác Dán của ứng dụng.</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>Bảng nhớ tạm của máy chủ đã sẵn sàng.</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>Bảng nhớ tạm của máy chủ đã sẵn sàng nhưng không gửi được phím dán. Hãy dùng thao tác Dán của ứng dụng.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Corvantis Client cannot open its window: no X11 or Wayland session and no DRM display device was found. Start it in a desktop session, or use one of the command-line actions that need no window (see --help).</source>
        <translation>Corvantis Client không thể mở cửa sổ: không tìm thấy phiên X11 hoặc Wayland, cũng không có thiết bị hiển thị DRM. Hãy khởi chạy trong một phiên màn hình nền, hoặc dùng một trong các thao tác dòng lệnh không cần cửa sổ (xem --help).</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Đang tiếp tục %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Đang khởi động %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Khởi động %1 thất bại: Lỗi %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Hãy kiểm tra tường lửa và quy tắc chuyển tiếp cổng cho (các) cổng: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Kết nối Internet của PC này đang chặn Corvantis Client. Phát qua Internet có thể không hoạt động khi kết nối với mạng này.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Mẹo:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Nhấn %1 để ngắt kết nối phiên</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>Màn hình máy khách đã thay đổi trong khi thiết lập. Hãy bắt đầu phát lại để khớp với màn hình mới.</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>Bắt đầu một phiên phát có bật chuyển tiếp cần điều khiển/vô lăng để thu thập chẩn đoán thiết bị.</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>Thư mục Tài liệu không khả dụng.</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>Không thể tạo báo cáo chẩn đoán.</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>Không thể hoàn tất báo cáo chẩn đoán.</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>Đã lưu chẩn đoán: %1</translation>
    </message>
</context>
<context>
    <name>SunshineCredentialsDialog</name>
    <message>
        <source>Sunshine Credentials – %1</source>
        <translation>Thông tin đăng nhập Sunshine – %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>Thông tin đăng nhập Sunshine</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>Nhập thông tin đăng nhập giao diện web Sunshine cho máy chủ này</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Lưu thông tin đăng nhập cho lần sau</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>Lưu và thử lại</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>SystemProperties</name>
    <message>
        <source>Display %1</source>
        <translation>Màn hình %1</translation>
    </message>
</context>
<context>
    <name>TransfersDialog</name>
    <message>
        <source>File transfers</source>
        <translation>Truyền tệp</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Đang xếp hàng</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>Đang lập kế hoạch thư mục</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Đang chuẩn bị</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Đang gửi</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Đang nhận</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>Đang lưu / xác minh</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Đang hủy</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Đã hủy</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Đã tạm dừng</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>Bị gián đoạn — có thể tiếp tục</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Thất bại</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>Chưa xác nhận hoàn tất</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Hoàn tất</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Đang chờ xem lại</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Đã bỏ qua</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>còn khoảng %1 giây</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>%1 lượt truyền đang chờ. Đóng bảng này không làm dừng chúng.</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>%1 lượt truyền có thể tiếp tục. Hãy xem thông báo của từng lượt và khôi phục quyền truy cập tệp hoặc thư mục nếu cần; áp dụng giới hạn lưu giữ của máy chủ.</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>Các lượt truyền và kết quả được giữ lại qua các lần khởi động lại máy khách cho đến khi bạn xóa.</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>Xung đột khi tải lên:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Giữ cả hai</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Bỏ qua tệp có sẵn</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Thay thế tệp có sẵn</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>Băng thông…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>Phê duyệt lượt truyền đã xem lại</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Tiếp tục tất cả</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Tạm dừng tất cả</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>Hủy mục đang chờ</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Thử lại mục thất bại</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Xóa mục đã xong</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Xóa lịch sử…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Đích: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Locate destination…</source>
        <translation>Tìm đích…</translation>
    </message>
    <message>
        <source>Locate source…</source>
        <translation>Tìm nguồn…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>Thử tải lên lại (có thể tạo thêm bản sao)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>Chưa có lượt truyền nào</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>Mở Tệp trên một PC đã ghép nối để gửi tệp hoặc duyệt tệp trên máy chủ. Lịch sử truyền của bạn sẽ hiển thị ở đây.</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>Dùng Gửi tệp… trên một PC đã ghép nối để thêm tệp.</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>Xóa lịch sử truyền?</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>Xóa mọi mục không hoạt động, gồm các lượt truyền thất bại, đã hủy, đã tạm dừng và bị gián đoạn. Công việc tạm dừng đã xóa sẽ không tiếp tục. Các lượt đang chạy và đang xếp hàng vẫn tiếp tục, tệp đã hoàn tất được giữ lại. Dữ liệu khôi phục không thể dọn an toàn vẫn được bảo vệ; dữ liệu lưu giữ trên máy chủ hết hạn như bình thường.</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>Băng thông truyền</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>Giới hạn dữ liệu tính bằng KiB/s (0 = không giới hạn). Thay đổi áp dụng cho các lượt truyền đang chạy.</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>Giảm khi đang phát</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>Tìm đích ban đầu</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>Tìm nguồn ban đầu</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>Chọn lại thư mục đích ban đầu nếu quyền portal của nó đã hết hạn. Giữ lại các tệp khôi phục ẩn của thư mục. Tiếp tục sẽ kiểm tra quyền sở hữu thư mục và nội dung đã lưu; thư mục khác không thể tiếp nhận lượt tải xuống chưa hoàn tất.</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>Chọn lại tệp ban đầu nếu quyền portal của nó đã hết hạn, hoặc nhập đường dẫn cục bộ mới. Tiếp tục sẽ xác minh nội dung trước khi gửi.</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>Thư mục đích ban đầu</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>Đường dẫn nguồn cục bộ</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Duyệt…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>Tìm đích tải xuống</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>Tìm thư mục nguồn</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>Tìm tệp nguồn</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>Cập nhật gốc nguồn cho toàn bộ thư mục đã tạm dừng này</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>Có bản cập nhật cho Corvantis Client: Phiên bản %1</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>Mở trong trình duyệt</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>Corvantis Client không thể mở trình duyệt web trên máy tính này. Hãy tự mở địa chỉ này trong trình duyệt:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Sao chép địa chỉ</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>NGOÀI GIỜ CAO ĐIỂM</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>GIỜ CAO ĐIỂM</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>Bộ hẹn giờ sử dụng không khả dụng.</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>Gói sử dụng không khả dụng. Hãy xác thực qua Bật nguồn từ xa để tải lịch hôm nay.</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>Đã tạm dừng theo dõi mức sử dụng.</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>Phiên sắp kết thúc. Dùng tín dụng để gia hạn</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>Ngoài khung giờ phân bổ (EST)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Tiếp theo: %1 lúc %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Đang hoạt động</translation>
    </message>
    <message>
        <source>Remaining: %1 (%2 s)</source>
        <translation>Còn lại: %1 (%2 giây)</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>Không có thời gian còn lại</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>Tổng giới hạn: %1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>Tổng giới hạn: --</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>Đang lấy dữ liệu hạn mức hằng ngày...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>Sẽ thử lấy hạn mức lại sau %1 giây...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>Tín dụng còn lại: %1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>Cảnh báo tín dụng: Còn dưới %1 tín dụng.</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>Giờ hiện tại (EST): %1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>Không tải được hạn mức giờ. Vui lòng làm mới.</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>Đang làm mới thông tin đăng nhập Corvantis…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>Dịch vụ Corvantis lại từ chối yêu cầu hạn mức hằng ngày sau khi đăng nhập.</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>Phản hồi gói thiếu đối tượng JSON</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>Phản hồi gói thiếu định nghĩa khung giờ</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>Điểm cuối gói không trả về khung giờ dùng được</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>Ngoài giờ cao điểm (mặc định)</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>Giờ cao điểm (mặc định)</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>Gói sử dụng mặc định</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>Phản hồi gói có quá nhiều khung giờ</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>Máy ảo đã dừng</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>Đang tắt máy ảo</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>VM sẵn sàng kết nối</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>Đang chuẩn bị máy ảo</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>%1 đã dừng. Nếu GPU AMD đã được chuyển qua, việc dừng VM không trả GPU lại cho ứng dụng trên máy chủ. Hãy tắt máy chủ, xác nhận đã tắt nguồn, chờ sáu phút, rồi khởi động chế độ Gaming/Bare Metal trước khi dùng ứng dụng GPU trên máy chủ.</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>Đang yêu cầu tắt nguồn %1 ngay lập tức và chờ xác nhận.</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>Đang yêu cầu tắt %1 an toàn và chờ hệ điều hành của nó tắt nguồn.</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>GPU passthrough đang hoạt động và dịch vụ Corvantis Host trong máy ảo khách đã truy cập được. Chọn Màn hình nền hoặc một ứng dụng khi bạn muốn kết nối.</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>Đang kiểm tra việc gán GPU và chờ Corvantis Host bên trong VM. Máy chủ có thể mất kết nối trong giây lát khi chuẩn bị GPU. Quá trình này có thể mất tới bốn phút.</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>Việc chuẩn bị VM không bắt đầu phát. Bạn sẽ chọn Màn hình nền hoặc một ứng dụng sau khi VM sẵn sàng.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Ngừng chờ</translation>
    </message>
</context>
<context>
    <name>VmTransitionManager</name>
    <message>
        <source>The selected VM did not confirm shutdown within 240 seconds. Check its status before trying again.</source>
        <translation>VM đã chọn không xác nhận tắt trong vòng 240 giây. Hãy kiểm tra trạng thái trước khi thử lại.</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>VM chưa sẵn sàng trong vòng 240 giây. Hãy kiểm tra việc gán GPU và dịch vụ Corvantis Host bên trong VM. VM có thể vẫn đang khởi động.</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>Máy chủ xuất trình chứng chỉ khác với chứng chỉ đã ghép nối.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Không rõ địa chỉ máy chủ. Hãy làm mới máy chủ và thử lại.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>Máy chủ không có chứng chỉ đã ghim. Hãy ghép nối trước khi đổi chế độ của máy chủ.</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>Tắt máy chủ thất bại: %1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>Xác thực thất bại. Hãy kiểm tra thông tin đăng nhập máy chủ đã lưu.</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>Không có danh tính VM. Hãy làm mới danh sách VM trước khi dừng.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>Máy chủ không có chứng chỉ đã ghim. Hãy ghép nối trước khi dừng VM.</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>Đang xác minh VM đã chọn trước khi tắt...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>VM đã chọn đã biến mất, bị thay thế hoặc không xác minh được. Sẽ không gửi thêm yêu cầu dừng. Hãy làm mới danh sách VM.</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>Hãy cập nhật Corvantis Host để hỗ trợ dừng VM có kiểm tra danh tính.</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>Đang chờ hệ điều hành của VM đã chọn tắt nguồn...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>Không xác minh được trạng thái nguồn của VM đã chọn. Hãy làm mới trạng thái trước khi dừng.</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>Phản hồi tắt máy bị gián đoạn — đang kiểm tra VM đã chọn...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>Không dừng được VM: %1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>Phản hồi không mong đợi từ máy chủ khi dừng VM</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>Máy chủ không xác nhận danh tính VM đã chọn. Hãy làm mới trạng thái trước khi thử lại.</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>VM đã dừng. Nếu GPU AMD đã được chuyển qua, để quay lại ứng dụng GPU trên máy chủ cần tắt máy chủ, xác nhận tắt nguồn, chờ sáu phút, rồi khởi động Gaming/Bare Metal.</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>Không có danh tính máy chủ. Hãy làm mới máy chủ trước khi chuẩn bị VM.</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>Chưa xác minh danh tính VM và độ sẵn sàng của GPU. Hãy làm mới danh sách VM; cập nhật Corvantis Host nếu vẫn chưa có thông tin sẵn sàng.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>Máy chủ không có chứng chỉ đã ghim. Hãy ghép nối trước khi chuẩn bị VM.</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>Đang kiểm tra độ sẵn sàng GPU của VM...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>Máy chủ trả về phản hồi sẵn sàng VM không hợp lệ.</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>Danh tính máy chủ đã thay đổi hoặc không hỗ trợ báo cáo độ sẵn sàng. Hãy làm mới máy chủ và cập nhật Corvantis Host.</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>Không thể xác minh độ sẵn sàng GPU cho VM này. Hãy làm mới danh sách VM và kiểm tra Corvantis Host có hỗ trợ độ sẵn sàng theo từng VM không.</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>Đang chờ máy chủ làm mới độ sẵn sàng GPU của VM này...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>VM đã chọn đã bị thay thế. Hãy chọn lại từ danh sách ứng dụng đã làm mới.</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>Máy chủ này không có GPU vật lý khả dụng. Hãy khởi động chế độ Gaming/Bare Metal bằng các nút điều khiển nguồn hiện có, rồi chuẩn bị lại VM.</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Sẵn sàng kết nối — GPU passthrough đang hoạt động</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>GPU chưa được gán cho VM này. Hãy kiểm tra VM nào đang giữ GPU trước khi chuẩn bị VM này.</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>VM báo lỗi trong khi chuẩn bị GPU.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>Đang chuẩn bị GPU passthrough...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>Đã gán GPU — đang chờ proxy kết nối của máy ảo khách...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>Đã gán GPU — đang chờ Corvantis Host bên trong VM...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>Đang kiểm tra quyền sở hữu GPU, ROM, firmware và khả năng tương thích của trình trợ giúp VM...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>Xác thực thất bại trong khi kiểm tra trước GPU. Hãy kiểm tra thông tin đăng nhập máy chủ đã lưu.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>Không thể hoàn tất kiểm tra trước khi khởi động GPU. Hãy kiểm tra kết nối tới máy chủ và cài các thành phần hỗ trợ VM của Corvantis Host tương ứng.</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>Máy chủ trả về phản hồi kiểm tra trước GPU không hợp lệ.</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>Máy chủ đã chặn việc chuẩn bị GPU.</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>Danh tính VM/máy chủ đã thay đổi trong khi kiểm tra trước GPU. Hãy làm mới danh sách VM.</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>Kiểm tra trước GPU đã đạt. VM đang chạy này cần khởi động lại để gắn GPU.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>Đang chuẩn bị GPU passthrough và khởi động VM...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>Máy chủ mất kết nối trong khi chuẩn bị — đang chờ VM sẵn sàng...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>Đã yêu cầu chuẩn bị VM — đang chờ gán GPU và Corvantis Host...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>Phản hồi của máy chủ quá lớn.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>Không thể hoàn tất kiểm tra trước khi khởi động GPU: %1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>ĐANG KIỂM TRA WEBGPU</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>WEBGPU KHÔNG KHẢ DỤNG</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>CHƯA KIỂM TRA WEBGPU</translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Phiên bản %1</translation>
    </message>
    <message>
        <source>Join our community on Discord</source>
        <translation>Tham gia cộng đồng của chúng tôi trên Discord</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>Thêm PC chơi game</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Cổng khách hàng</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Kiểm tra kết nối</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>Thêm PC</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>Trợ giúp, tài khoản và công cụ</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Trợ giúp và hỗ trợ</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Cổng khách hàng</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>Kiểm tra tốc độ Internet</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>Cộng đồng trên Discord</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>Truyền tệp (%1 đang chờ)</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>Truyền tệp</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Bạn có chắc muốn thoát?</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis Client không phát hiện bộ giải mã video tăng tốc phần cứng nào hoạt động. Hiệu năng phát có thể giảm nghiêm trọng với cấu hình này.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Nhấp nút Trợ giúp để biết thêm thông tin về cách khắc phục sự cố này.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Tăng tốc phần cứng không hoạt động trên XWayland. Tiếp tục trên XWayland có thể khiến hiệu năng phát kém. Hãy thử chạy với QT_QPA_PLATFORM=wayland hoặc chuyển sang X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Nhấp nút Trợ giúp để biết thêm thông tin.</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>Phiên bản Corvantis Client này chưa được tối ưu cho PC của bạn. Vui lòng tải phiên bản &apos;%1&apos; của Corvantis Client để có hiệu năng phát tốt nhất.</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>Corvantis Client phát hiện tay cầm chưa có ánh xạ:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Nhấp nút Trợ giúp để biết cách ánh xạ tay cầm.</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>Truyền tệp: %1 đang chờ — xem tiến trình</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>Có lượt truyền tệp đang chờ xem lại — mở</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>Truyền tệp: %1 đã tạm dừng hoặc bị gián đoạn — tiếp tục</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>Truyền tệp đã xong — xem kết quả</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>PC này không còn sẵn sàng. Hãy kiểm tra PC chơi game và thử lại.</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>Truyền tệp: %1 thất bại — xem lý do</translation>
    </message>
</context>
</TS>
