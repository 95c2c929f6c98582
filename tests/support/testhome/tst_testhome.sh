#!/bin/bash
# corvantis-testhome LAUNCHER: what a test gets of the user's session, the report when a test
# writes into the user's real home, and the clean-up of folders a test made read-only.
set -u
launcher=$1
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
work=$(mktemp -d)
trap 'chmod -R u+rwx "$work"; rm -rf "$work"' EXIT
# The launcher's checks and clean-up run detached once the test has ended: waits (up to two
# minutes) until cond holds.
waitUntil() {
  for _ in $(seq 1200); do
    eval "$1" && return 0
    sleep 0.1
  done
  return 1
}

# The user's display, bus and sound server never reach the test.
DISPLAY=:7 WAYLAND_DISPLAY=wayland-7 XAUTHORITY=/nonexistent/xauth SSH_AUTH_SOCK=/nonexistent/agent \
  DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/user-bus PULSE_SERVER=unix:/nonexistent/user-pulse \
  "$launcher" sh -c 'env > "$0"' "$work/env"
for name in DISPLAY WAYLAND_DISPLAY XAUTHORITY SSH_AUTH_SOCK; do
  grep -q "^$name=" "$work/env" && fail "$name reached the test"
done
runtime=$(sed -n 's/^XDG_RUNTIME_DIR=//p' "$work/env")
[ -n "$runtime" ] || fail "no runtime folder"
grep -qx "DBUS_SESSION_BUS_ADDRESS=unix:path=$runtime/bus" "$work/env" || fail "the bus is not the test's own: $(grep DBUS "$work/env")"
grep -qx "PULSE_SERVER=unix:$runtime/pulse/native" "$work/env" || fail "the sound server is not the test's own: $(grep PULSE "$work/env")"

# A write into the real home is reported and never reaches it; one into the test's home is not.
real=$(getent passwd "$(id -u)" | cut -d: -f6)
mkdir "$work/reports"
CORVANTIS_TESTHOME_REPORTS="$work/reports" "$launcher" sh -c 'touch "$0/corvantis-testhome-stray" "$HOME/own"' "$real"
waitUntil '! ls "$work"/reports/*.running >/dev/null 2>&1' || fail "the home check never ended"
[ -e "$real/corvantis-testhome-stray" ] && fail "the write reached the real home"
report=$(cat "$work"/reports/*.landed 2>/dev/null)
grep -qx "  $real/corvantis-testhome-stray" <<<"$report" || fail "the write into the real home is not reported: '$report'"
grep '^  ' <<<"$report" | grep -q "own" && fail "the test's own home is reported: '$report'"
[ "$(grep -c '^  ' <<<"$report")" = 1 ] || fail "the report lists more than what landed: '$report'"

# Clean-up removes folders a test made read-only. Root passes every write bit check, so the
# test runs as nobody there.
as=()
tmp="$work/tmp"
mkdir "$tmp"
if [ "$(id -u)" = 0 ]; then
  as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  chmod 755 "$work"
  chown 65534:65534 "$tmp"
fi
TMPDIR="$tmp" "${as[@]}" "$launcher" sh -c \
  'mkdir -p "$HOME/locked/inner" && touch "$HOME/locked/inner/file" && chmod 500 "$HOME/locked/inner" "$HOME/locked" && chmod 000 "$HOME/.cache"' \
  || fail "the read-only folders were not made"
waitUntil '[ -z "$(ls -A "$tmp")" ]' || fail "clean-up left: $(find "$tmp")"

exit $failed
