<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta">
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
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of gaming PCs is not available in this version yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Power-On (API)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>always</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H.264</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEVC (H.265)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AV1 (Experimental)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable HDR (Experimental)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join our community on Discord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
