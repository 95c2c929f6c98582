#!/bin/bash
# Installs every Debian 12 package the build, the program and the tests need.
# Usage: scripts/install-deps.sh [--tests]
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

# The interface fonts: Noto covers every script the catalogues in app/languages/ use. Qt's own
# catalogues (qt6-translations-l10n) translate the stock controls' texts beside ours.
# xdg-utils: xdg-open, the desktop's opener for the help and account links. lld: the linker.
BUILD_PKGS=(
  build-essential cmake ninja-build pkg-config git lld
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-declarative-private-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-svg-dev qt6-multimedia-dev
  qt6-webengine-dev qt6-webengine-dev-tools libqt6opengl6-dev libgl-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtqml-workerscript
  qml6-module-qtquick-dialogs qml6-module-qtqml qml6-module-qtwebengine qml6-module-qtqml-models
  qt6-qpa-plugins qt6-wayland
  libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core
  fonts-noto-core fonts-noto-cjk qt6-translations-l10n
  libavcodec-dev libavutil-dev libswscale-dev libavformat-dev ffmpeg
  libplacebo-dev libva-dev libvdpau-dev libdrm-dev libffmpeg-nvenc-dev
  libegl-dev libgles-dev libvulkan-dev mesa-vulkan-drivers
  libwayland-dev wayland-protocols libx11-dev libasound2-dev libopus-dev
  libssl-dev openssl libsecret-1-dev xdg-utils
)
# Every program a test or script runs comes from one of these (a minimal Debian root has
# none of them): Xvfb, weston, Xwayland, xwininfo, Xephyr, xrandr, xdotool, openbox, wayland-scanner;
# clang-14; ip, sysctl, unshare, setsid, mount; tshark, turnserver, openssl; /usr/bin/python3
# with zeroconf, ifaddr, cryptography, dbus and gi (GLib main loop); gnome-keyring-daemon,
# dbus-run-session; tesseract (reads a PIN the program shows, as a user would).
TEST_PKGS=(
  libgtest-dev libgmock-dev libbenchmark-dev
  qml6-module-qttest libqt6quicktest6
  xvfb xauth weston xwayland x11-utils libwayland-bin xserver-xephyr x11-xserver-utils
  clang-14 libfuzzer-14-dev libclang-rt-14-dev
  libenet-dev libisal-dev stress-ng
  iproute2 procps util-linux mount tshark coturn avahi-daemon avahi-utils
  python3 python3-zeroconf python3-ifaddr python3-cryptography
  pulseaudio pulseaudio-utils xdotool openbox
  openssl
  gnome-keyring python3-dbus python3-gi
  strace fuse3 libfuse3-dev e2fsprogs xdg-desktop-portal dbus dbus-daemon coreutils
  tesseract-ocr tesseract-ocr-eng
)
PKGS=("${BUILD_PKGS[@]}")
if [ "${1:-}" = "--tests" ]; then PKGS+=("${TEST_PKGS[@]}"); fi

missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  # Without a terminal sudo has no one to ask for a password; say what to run before it refuses.
  if [ -n "$SUDO" ] && ! sudo -n true 2>/dev/null && ! (: </dev/tty) 2>/dev/null; then
    echo "sudo cannot ask for a password here. Install the missing packages with:" >&2
    echo "  sudo apt-get install --no-install-recommends ${missing[*]}" >&2
  fi
  echo "wireshark-common wireshark-common/install-setuid boolean false" | $SUDO debconf-set-selections
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
