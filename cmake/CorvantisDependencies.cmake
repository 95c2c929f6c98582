# Every library the program links, found once for all targets.
set(THREADS_PREFER_PTHREAD_FLAG ON)
find_package(Threads REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(PkgConfig REQUIRED)

set(CMAKE_AUTOMOC ON)
find_package(Qt6 6.4 REQUIRED COMPONENTS
  Core Gui Qml Quick QuickControls2 Network DBus Xml Svg Multimedia WebEngineQuick
  LinguistTools Test QuickTest Concurrent)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavcodec libavutil libswscale libavformat)
pkg_check_modules(OPUS REQUIRED IMPORTED_TARGET opus)
pkg_check_modules(LIBDRM REQUIRED IMPORTED_TARGET libdrm)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(WAYLAND REQUIRED IMPORTED_TARGET wayland-client)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl glesv2)
pkg_check_modules(LIBVA REQUIRED IMPORTED_TARGET libva libva-drm libva-x11 libva-wayland)
pkg_check_modules(VDPAU REQUIRED IMPORTED_TARGET vdpau)
pkg_check_modules(PLACEBO REQUIRED IMPORTED_TARGET libplacebo)
pkg_check_modules(VULKAN REQUIRED IMPORTED_TARGET vulkan)
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
# The desktop's Secret Service, which remembers the credential store's password and tokens.
pkg_check_modules(LIBSECRET REQUIRED IMPORTED_TARGET libsecret-1)
