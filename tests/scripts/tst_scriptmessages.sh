#!/bin/bash
# tst_scriptmessages.sh SOURCE_DIR: what scripts/run-tests.sh and scripts/install-deps.sh say
# where they cannot go on, each in the situation that shows it. Nothing is installed or built:
# run-tests.sh runs from a copy whose install step only reports that it was reached, and
# install-deps.sh meets stand-ins for dpkg-query, sudo and apt-get.
set -u
source_dir=$1
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Root's checks run as nobody where a user is wanted; everything here is theirs to read.
chmod 755 "$work"
as_user=()
if [ "$(id -u)" = 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

mkdir -p "$work/tree/scripts" "$work/bin"
cp "$source_dir/scripts/run-tests.sh" "$work/tree/scripts/"
cat > "$work/tree/scripts/install-deps.sh" <<'STUB'
echo "the install step was reached" >&2
exit 3
STUB

# The namespace check of run-tests.sh, by who runs it: a root whose namespaces are refused is not
# told to run as root. Root is root in a user namespace of its own whose limits allow no more
# namespaces; a user meets an unshare that refuses with EPERM.
cat > "$work/bin/unshare" <<'FAKE'
#!/bin/sh
echo "unshare: unshare failed: Operation not permitted" >&2
exit 1
FAKE
chmod 755 "$work/bin/unshare"
check_namespaces() {
  local who=$1 wanted=$2 output
  case $who in
    root)
      output=$(unshare -r sh -c 'for kind in user mnt net; do echo 0 > /proc/sys/user/max_${kind}_namespaces; done; exec bash "$0"' \
        "$work/tree/scripts/run-tests.sh" 2>&1)
      ;;
    user)
      output=$(PATH="$work/bin:$PATH" "${as_user[@]}" bash "$work/tree/scripts/run-tests.sh" 2>&1)
      ;;
  esac
  local code=$?
  [ "$code" = 1 ] || fail "run-tests.sh as $who ended with $code: $output"
  grep -q "the install step was reached" <<<"$output" && fail "run-tests.sh as $who went on without namespaces"
  [ "$output" = "$wanted" ] || fail "run-tests.sh as $who said: '$output', not '$wanted'"
}
check_namespaces root "The tests need private mount and network namespaces, and this root may not make them: run them in a container allowed to make namespaces, or on the machine itself."
check_namespaces user "The tests need private mount and network namespaces: run them as root, or as a user allowed to make user namespaces."

# install-deps.sh run by a user while packages are missing. Without a terminal, sudo has no one to
# ask for a password: the packages and the command that installs them come before sudo's own
# words. With a password sudo needs not, the packages go to apt-get and nothing more is said.
cat > "$work/bin/dpkg-query" <<'FAKE'
#!/bin/sh
exit 1
FAKE
cat > "$work/bin/sudo" <<'FAKE'
#!/bin/sh
# As sudo with neither a terminal nor remembered credentials, or (FAKE_SUDO_NO_PASSWORD) a rule
# that needs no password, where it runs the command.
if [ -n "${FAKE_SUDO_NO_PASSWORD:-}" ]; then
  [ "$1" = -n ] && shift
  exec "$@"
fi
if [ "$1" != -n ]; then
  echo "sudo: a terminal is required to read the password; either use the -S option to read from standard input or configure an askpass helper" >&2
fi
echo "sudo: a password is required" >&2
exit 1
FAKE
for program in apt-get debconf-set-selections; do
  printf '#!/bin/sh\necho "%s $*"\n' "$program" > "$work/bin/$program"
done
chmod 755 "$work/bin"/*
# Every build package is missing: the script's own list, in its order.
eval "$(sed -n '/^BUILD_PKGS=(/,/^)/p' "$source_dir/scripts/install-deps.sh")"
packages="${BUILD_PKGS[*]}"
[ -n "$packages" ] || fail "no build packages read from install-deps.sh"
check_install() {
  local case=$1 output
  # setsid: no controlling terminal, as under ctest or a CI runner.
  case $case in
    password)
      output=$(PATH="$work/bin:$PATH" "${as_user[@]}" setsid -w bash "$source_dir/scripts/install-deps.sh" 2>&1)
      ;;
    nopassword)
      output=$(FAKE_SUDO_NO_PASSWORD=1 PATH="$work/bin:$PATH" "${as_user[@]}" setsid -w bash "$source_dir/scripts/install-deps.sh" 2>&1)
      ;;
  esac
  local code=$?
  local hint="  sudo apt-get install --no-install-recommends $packages"
  case $case in
    password)
      [ "$code" = 1 ] || fail "install-deps.sh went on without sudo ($code): $output"
      local first_sudo hint_line
      first_sudo=$(grep -n '^sudo: ' <<<"$output" | head -1 | cut -d: -f1)
      hint_line=$(grep -nxF -- "$hint" <<<"$output" | head -1 | cut -d: -f1)
      [ -n "$hint_line" ] || fail "install-deps.sh named no command that installs the packages: $output"
      [ -n "$first_sudo" ] && [ -n "$hint_line" ] && [ "$hint_line" -lt "$first_sudo" ] ||
        fail "the command to run does not come before sudo's words: $output"
      ;;
    nopassword)
      [ "$code" = 0 ] || fail "install-deps.sh with passwordless sudo ended with $code: $output"
      grep -qF "apt-get install -y -q --no-install-recommends $packages" <<<"$output" ||
        fail "the packages did not go to apt-get: $output"
      grep -q "sudo cannot ask" <<<"$output" && fail "install-deps.sh spoke of a password that sudo needs not: $output"
      ;;
  esac
}
check_install password
check_install nopassword

exit $failed
