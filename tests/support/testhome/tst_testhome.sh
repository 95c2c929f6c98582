#!/bin/bash
# corvantis-testhome LAUNCHER: what a test gets of the user's session, the report when a test
# or a child it left writes into the user's real home, the end of a killed or orphaned test,
# the private network, and the clean-up of folders a test made read-only.
set -u
launcher=$1
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
work=$(mktemp -d)
trap 'chmod -R u+rwx "$work"; rm -rf "$work"' EXIT
. "$(dirname "$0")/../deadline.sh"
# The launcher's checks and clean-up run detached once the test has ended: waits (up to the one
# deadline) until cond holds.
waitUntil() {
  local end=$((SECONDS + $(corvantis_deadline_seconds)))
  until eval "$1"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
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

# What a test's child writes after the test's main process ended is caught too: the check
# waits for the test's process group.
mkdir "$work/late"
CORVANTIS_TESTHOME_REPORTS="$work/late" "$launcher" sh -c \
  '(sleep 2; touch "$0/corvantis-testhome-late") >/dev/null 2>&1 &' "$real"
waitUntil '! ls "$work"/late/*.running >/dev/null 2>&1' || fail "the home check never ended"
[ -e "$real/corvantis-testhome-late" ] && fail "the late write reached the real home"
grep -qx "  $real/corvantis-testhome-late" "$work"/late/*.landed 2>/dev/null ||
  fail "a write after the test's main process ended is not reported: '$(cat "$work"/late/*.landed 2>/dev/null)'"

# A test killed as ctest kills one on a time-out: what it left running in its group is stopped,
# the check ends and the folder goes.
mkdir "$work/killed" "$work/killedtmp"
TMPDIR="$work/killedtmp" CORVANTIS_TESTHOME_REPORTS="$work/killed" "$launcher" sh -c \
  'sleep 1000 >/dev/null 2>&1 & echo $! > "$0"; exec sleep 1000' "$work/straggler" &
test=$!
waitUntil '[ -s "$work/straggler" ]' || fail "the killed test did not start"
kill -9 "$test"
wait "$test" 2>/dev/null
waitUntil '! ls "$work"/killed/*.running >/dev/null 2>&1' || fail "the home check of a killed test never ended"
kill -0 "$(cat "$work/straggler")" 2>/dev/null && fail "what the killed test left running still runs"
waitUntil '[ -z "$(ls -A "$work/killedtmp")" ]' || fail "the killed test's folder was left: $(ls -A "$work/killedtmp")"

# A test whose parent ends (ctest stopped with Ctrl+C) ends too, though it heads a group of its own.
sh -c '"$0" sh -c "echo \$\$ > $1; exec sleep 1000" & wait' "$launcher" "$work/orphan" &
parent=$!
waitUntil '[ -s "$work/orphan" ]' || fail "the orphaned test did not start"
kill -9 "$parent"
wait "$parent" 2>/dev/null
waitUntil '! kill -0 "$(cat "$work/orphan")" 2>/dev/null' || fail "a test whose parent ended still runs"

# A namespace limit is named as the reason, not read as a full disk ("No space left on device"):
# the launcher runs as root in a user namespace of its own whose limits allow no more namespaces.
unshare -r sh -c 'for kind in user mnt net; do echo 0 > /proc/sys/user/max_${kind}_namespaces; done; exec "$0" --private-network true' \
  "$launcher" > "$work/limit" 2>&1 && fail "the launcher ran a test beyond the namespace limit"
grep -q "the limit on namespaces is reached (see /proc/sys/user/max_user_namespaces" "$work/limit" ||
  fail "the namespace limit is not named: $(cat "$work/limit")"

# Root passes every write bit check and may make namespaces anywhere, so the next tests run
# as nobody there too.
as=()
tmp="$work/tmp"
mkdir "$tmp"
if [ "$(id -u)" = 0 ]; then
  as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  chmod 755 "$work"
  chown 65534:65534 "$tmp"
fi

# --private-network: a network of the test's own with only lo, up, where any port may be taken.
for who in self other; do
  run=()
  [ "$who" = other ] && run=("${as[@]}")
  [ "$who" = other ] && [ ${#run[@]} = 0 ] && continue
  TMPDIR="$tmp" "${run[@]}" "$launcher" --private-network sh -c \
    'readlink /proc/self/ns/net; ip -o link show; python3 -c "import socket; socket.socket().bind((\"127.0.0.1\", 80))" && echo bound' \
    > "$work/network" 2>&1 || fail "the private network test failed ($who): $(cat "$work/network")"
  [ "$(head -1 "$work/network")" != "$(readlink /proc/self/ns/net)" ] || fail "the test shares the network ($who)"
  [ "$(grep -c '^[0-9]*: ' "$work/network")" = 1 ] || fail "more than lo in the private network ($who): $(cat "$work/network")"
  grep -q '^1: lo: <LOOPBACK,UP,LOWER_UP>' "$work/network" || fail "lo is not up ($who): $(cat "$work/network")"
  grep -qx bound "$work/network" || fail "port 80 cannot be taken ($who): $(cat "$work/network")"
done

# Clean-up removes folders a test made read-only.
TMPDIR="$tmp" "${as[@]}" "$launcher" sh -c \
  'mkdir -p "$HOME/locked/inner" && touch "$HOME/locked/inner/file" && chmod 500 "$HOME/locked/inner" "$HOME/locked" && chmod 000 "$HOME/.cache"' \
  || fail "the read-only folders were not made"
waitUntil '[ -z "$(ls -A "$tmp")" ]' || fail "clean-up left: $(find "$tmp")"

exit $failed
