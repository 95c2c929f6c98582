#!/usr/bin/python3
"""The credential store against a real gnome-keyring, in its own network namespace and on its
own session bus (dbus-run-session with a configuration that activates nothing), across runs
of separate processes: the remembered password, its migration from the old plain file, the
bearer token's migration from the old settings key, a host's records and token moving to its new
id, a locked collection, no Secret Service at all, a process killed in the middle of a write or
of a move, and the self-tests of the real program with the user's items and records left as they
were.

  credential_keyring.py CHILD PROGRAM    (CHILD: credstorechild, PROGRAM: the client)
"""
import hashlib
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# The one deadline of the suite (tests/support/deadline.py), imported from the checkout without
# writing a bytecode cache there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
import deadline  # noqa: E402

BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""

HOST = "0b7d3c52-5e1a-4c11-9a0b-5c3e2f7d9a10"
# The id the same host answers with after a reinstall.
NEW_HOST = "7e6f5a4b-3c2d-4e1f-8a9b-0c1d2e3f4a5b"
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


class Home:
    """A user's folders: data, settings and runtime, all private to one scenario."""

    def __init__(self, root, name):
        self.path = os.path.join(root, name)
        for sub in ("data", "config", "cache", "runtime"):
            os.makedirs(os.path.join(self.path, sub), mode=0o700, exist_ok=True)
        self.env = dict(os.environ)
        self.env.update({
            "HOME": self.path,
            "XDG_DATA_HOME": os.path.join(self.path, "data"),
            "XDG_CONFIG_HOME": os.path.join(self.path, "config"),
            "XDG_CACHE_HOME": os.path.join(self.path, "cache"),
            "XDG_RUNTIME_DIR": os.path.join(self.path, "runtime"),
            "QT_QPA_PLATFORM": "offscreen",
        })
        for key in ("TESSAVANE_CRED_SELFTEST", "TESSAVANE_FORCE_LOCAL_SECURESTORE",
                    "TESSAVANE_CRED_PW_PERSIST_TEST", "DISPLAY", "WAYLAND_DISPLAY"):
            self.env.pop(key, None)

    @property
    def records(self):
        return os.path.join(self.path, "data", "Tessavane Game Streaming Project", "Corvantis", "rpo_creds")

    def settings_file(self):
        return os.path.join(self.path, "config", "Tessavane Game Streaming Project", "Corvantis.conf")

    def snapshot(self):
        """Name and content hash of every file in the record folder."""
        if not os.path.isdir(self.records):
            return {}
        return {name: hashlib.sha256(open(os.path.join(self.records, name), "rb").read()).hexdigest()
                for name in sorted(os.listdir(self.records))}


class Keyring:
    def __init__(self, home):
        self.home = home
        self.proc = subprocess.Popen(
            ["gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"],
            stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=home.env)
        self.proc.stdin.write(b"login-keyring-password")
        self.proc.stdin.close()
        import dbus
        self.bus = dbus.SessionBus()
        end = time.monotonic() + deadline.seconds()
        while not self.bus.name_has_owner("org.freedesktop.secrets"):
            if time.monotonic() > end or self.proc.poll() is not None:
                raise SystemExit("gnome-keyring-daemon did not start")
            time.sleep(0.1)
        self.service = dbus.Interface(self.bus.get_object("org.freedesktop.secrets", "/org/freedesktop/secrets"),
                                      "org.freedesktop.Secret.Service")
        # The login collection appears once the daemon has taken the password.
        while self.service.ReadAlias("default") == "/":
            if time.monotonic() > end:
                raise SystemExit("gnome-keyring-daemon made no default collection")
            time.sleep(0.1)

    def items(self):
        """Attributes of every item, unlocked or not, with the secret of the unlocked ones."""
        import dbus
        path = self.service.ReadAlias("default")
        props = dbus.Interface(self.bus.get_object("org.freedesktop.secrets", path), "org.freedesktop.DBus.Properties")
        _, session = self.service.OpenSession("plain", dbus.String("", variant_level=1))
        found = []
        for item in props.Get("org.freedesktop.Secret.Collection", "Items"):
            obj = self.bus.get_object("org.freedesktop.secrets", item)
            attributes = dict(dbus.Interface(obj, "org.freedesktop.DBus.Properties").Get(
                "org.freedesktop.Secret.Item", "Attributes"))
            secret = bytes(dbus.Interface(obj, "org.freedesktop.Secret.Item").GetSecret(session)[2])
            found.append((tuple(sorted((str(k), str(v)) for k, v in attributes.items())), secret))
        return sorted(found)

    def lock(self):
        self.service.Lock([self.service.ReadAlias("default")])

    def stop(self):
        self.proc.send_signal(signal.SIGTERM)
        self.proc.wait(deadline.seconds())
        end = time.monotonic() + deadline.seconds()
        while self.bus.name_has_owner("org.freedesktop.secrets") and time.monotonic() < end:
            time.sleep(0.1)


# A whole run of a child, which may itself wait up to the deadline.
RUN_SECONDS = 2 * deadline.seconds()


def run_child(home, *commands, wrap=(), password=None):
    env = dict(home.env)
    if password is not None:
        env["CREDSTORECHILD_PASSWORD"] = password
    proc = subprocess.run(list(wrap) + [CHILD] + list(commands), env=env, capture_output=True, timeout=RUN_SECONDS)
    return proc.returncode, proc.stdout.decode().splitlines()


def child(home, *commands):
    code, lines = run_child(home, *commands)
    check(code == 0, "child %s ends normally" % " ".join(commands))
    return lines


def self_test(home, **switches):
    env = dict(home.env)
    env.update({k: str(v) for k, v in switches.items()})
    proc = subprocess.run([PROGRAM], env=env, capture_output=True, timeout=RUN_SECONDS)
    return proc.returncode, proc.stderr.decode(errors="replace")


def self_tests(home, cases):
    for switches, status, line in cases:
        code, log = self_test(home, **switches)
        check(code == status and line in log, "self-test %s exits %d with %r (got %d)" % (switches, status, line, code))


def scenario_keyring(root):
    home = Home(root, "keyring")
    keyring = Keyring(home)
    try:
        # Remembered in the keyring by one process, used by the next.
        check(child(home, "setpw:pässword one", "remember:pässword one", "save:1:alice:pw1") ==
              ["setpw 1", "remember 1", "save 1"], "password remembered and a record written")
        check(child(home, "haspw", "loadpw", "get:1") == ["haspw 0", "loadpw 1", "get Valid alice pw1"],
              "a second process takes the remembered password and reads the record")
        check(not os.path.exists(os.path.join(home.records, "enc_pw.txt")), "no plain password file is written")

        # The user's state, which the self-tests must leave alone.
        items_before = keyring.items()
        records_before = home.snapshot()
        check(any(secret == "pässword one".encode() for _, secret in items_before), "the keyring holds the password")
        self_tests(home, [
            ({"TESSAVANE_CRED_SELFTEST": 1}, 0, "CRED_SELFTEST_RESULT OK"),
            ({"TESSAVANE_CRED_SELFTEST": 1, "TESSAVANE_FORCE_LOCAL_SECURESTORE": 1}, 0, "CRED_SELFTEST_RESULT OK"),
            ({"TESSAVANE_CRED_PW_PERSIST_TEST": 1}, 0, "CRED_PW_PERSIST_WRITE OK"),
            ({"TESSAVANE_CRED_PW_PERSIST_TEST": 1, "TESSAVANE_CRED_SELFTEST": 0}, 0, "CRED_PW_PERSIST_WRITE OK"),
        ])
        check(keyring.items() == items_before, "self-tests leave the user's keyring items as they were")
        check(home.snapshot() == records_before, "self-tests leave the user's records as they were")
        check(child(home, "loadpw", "get:1") == ["loadpw 1", "get Valid alice pw1"], "the user's password still works")

        # Forgotten: the next run has no password, and the self-test without one fails.
        check(child(home, "forget") == ["forget 1"], "forgetting the password succeeds")
        check(child(home, "loadpw", "get:1") == ["loadpw 0", "get Missing"], "nothing is remembered afterwards")
        self_tests(home, [
            ({"TESSAVANE_CRED_SELFTEST": 1}, 1, "CRED_SELFTEST_RESULT FAIL"),
            ({"TESSAVANE_CRED_SELFTEST": 1, "TESSAVANE_FORCE_LOCAL_SECURESTORE": 1}, 0, "CRED_SELFTEST_RESULT OK"),
        ])

        # The old plain password file moves into the keyring and is deleted.
        plain = os.path.join(home.records, "enc_pw.txt")
        with open(plain, "wb") as f:
            f.write("pässword one".encode())
        check(child(home, "loadpw", "get:1") == ["loadpw 1", "get Valid alice pw1"], "the old plain file is read")
        check(not os.path.exists(plain), "the old plain file is deleted once the keyring holds it")
        check(child(home, "loadpw", "get:1") == ["loadpw 1", "get Valid alice pw1"], "the keyring now holds it")

        # The bearer token of the old settings key moves into the keyring.
        check(child(home, "token-legacy:tok-1") == ["token-legacy 1"], "old settings key written")
        check(child(home, "token-get") == ["token-get tok-1 legacy-key 0"], "the old token moves into the keyring")
        check("tok-1" not in open(home.settings_file()).read(), "the settings no longer hold the token")
        check(child(home, "token-get") == ["token-get tok-1 legacy-key 0"], "the next run reads it from the keyring")
        check(child(home, "token-set:tok-2", "token-clear", "token-get") ==
              ["token-set 1", "token-clear 1", "token-get - legacy-key 0"], "a token is stored and cleared")
        check(child(home, "token-get") == ["token-get - legacy-key 0"], "a cleared token stays gone")
        check(not any("tok-" in secret.decode(errors="replace") for _, secret in keyring.items()),
              "no token is left in the keyring")

        # A host that answers under a new id takes its records and its remembered token along.
        check(child(home, "loadpw", "save:0:dave:d1", "token-set:tok-m", "move:" + NEW_HOST) ==
              ["loadpw 1", "save 1", "token-set 1", "move 1"], "a host's records and token move to its new id")
        check(child(home, "loadpw", "get:0", "get:1", "get:0:" + NEW_HOST, "get:1:" + NEW_HOST, "token-get",
                    "token-get:" + NEW_HOST) ==
              ["loadpw 1", "get Missing", "get Missing", "get Valid dave d1", "get Valid alice pw1",
               "token-get - legacy-key 0", "token-get tok-m legacy-key 0"],
              "the next run finds them under the new id only")
        tokens = [dict(attributes) for attributes, secret in keyring.items() if secret == b"tok-m"]
        check(len(tokens) == 1 and tokens[0].get("host") == NEW_HOST, "the keyring holds the token under the new id only")
    finally:
        keyring.stop()


def scenario_locked(root):
    home = Home(root, "locked")
    keyring = Keyring(home)
    try:
        check(child(home, "setpw:first", "remember:first") == ["setpw 1", "remember 1"], "remembered while unlocked")
        keyring.lock()
        check(child(home, "loadpw") == ["loadpw 0"], "a locked item is not read, and no prompt hangs the run")
        check(child(home, "setpw:second", "remember:second", "save:2:bob:pw", "get:2") ==
              ["setpw 1", "remember 0", "save 1", "get Valid bob pw"],
              "a locked collection remembers nothing; the store still works for the session")
        check(child(home, "token-set:tok") == ["token-set 0"], "a token cannot be remembered in a locked collection")
        self_tests(home, [
            ({"TESSAVANE_CRED_PW_PERSIST_TEST": 1}, 1, "CRED_PW_PERSIST_WRITE FAIL"),
            ({"TESSAVANE_CRED_SELFTEST": 1}, 1, "CRED_SELFTEST_RESULT FAIL"),
            ({"TESSAVANE_CRED_SELFTEST": 1, "TESSAVANE_FORCE_LOCAL_SECURESTORE": 1}, 0, "CRED_SELFTEST_RESULT OK"),
        ])
    finally:
        keyring.stop()


def scenario_no_secret_service(root):
    home = Home(root, "nokeyring")
    check(child(home, "setpw:pw", "remember:pw", "save:0:carol:c1", "get:0") ==
          ["setpw 1", "remember 0", "save 1", "get Valid carol c1"],
          "without a Secret Service nothing is remembered; the store works for the session")
    check(child(home, "loadpw") == ["loadpw 0"], "the next run has no password")
    plain = os.path.join(home.records, "enc_pw.txt")
    with open(plain, "wb") as f:
        f.write(b"pw")
    check(child(home, "loadpw", "get:0") == ["loadpw 1", "get Valid carol c1"], "the old plain file is still read")
    check(os.path.exists(plain), "the old plain file stays while nothing else holds the password")
    check(child(home, "token-legacy:old", "token-get") == ["token-legacy 1", "token-get old legacy-key 1"],
          "the old settings token is read and kept")
    self_tests(home, [
        ({"TESSAVANE_CRED_SELFTEST": 1}, 0, "CRED_SELFTEST_RESULT OK"),  # the old plain file's password
        ({"TESSAVANE_CRED_PW_PERSIST_TEST": 1}, 1, "CRED_PW_PERSIST_WRITE FAIL"),
    ])
    os.remove(plain)
    self_tests(home, [
        ({"TESSAVANE_CRED_SELFTEST": 1}, 1, "CRED_SELFTEST_RESULT FAIL"),
        ({"TESSAVANE_CRED_SELFTEST": 1, "TESSAVANE_FORCE_LOCAL_SECURESTORE": 1}, 0, "CRED_SELFTEST_RESULT OK"),
    ])

    # A process killed in the middle of replacing a record leaves the old one.
    check(child(home, "setpw:pw", "save:2:old:old-pw") == ["setpw 1", "save 1"], "the first record is written")
    for call in ("write", "fsync", "rename"):
        # The password comes from the environment: the record is the first thing written.
        code, lines = run_child(home, "save:2:new:new-pw", password="pw",
                                wrap=("strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + call,
                                      "-e", "inject=%s:signal=SIGKILL:when=1" % call))
        check(code == -signal.SIGKILL or code == 128 + signal.SIGKILL, "killed at the first %s (%r)" % (call, code))
        # The kill came while the record was being replaced: its temporary file is left.
        leftovers = [n for n in os.listdir(home.records) if n.endswith(".tmp")]
        check(len(leftovers) == 1 and leftovers[0].startswith("." + HOST + "_shutdown.bin."),
              "the kill at %s hit the record's temporary file (%r)" % (call, leftovers))
        for name in leftovers:
            os.remove(os.path.join(home.records, name))
        check(child(home, "setpw:pw", "get:2") == ["setpw 1", "get Valid old old-pw"],
              "after a kill at %s the old record is intact" % call)
    check(child(home, "setpw:pw", "save:2:new:new-pw", "get:2") == ["setpw 1", "save 1", "get Valid new new-pw"],
          "the next write replaces it")


def scenario_interrupted_move(root):
    """A record that gets the host's new id stays readable whatever stops the move: a kill
    before the new name is linked leaves the old one, a kill before the old one goes leaves both,
    and a failed step leaves the old one only."""
    home = Home(root, "moving")
    check(child(home, "setpw:pw", "save:0:erin:e1") == ["setpw 1", "save 1"], "the record to move is written")
    old_name = os.path.join(home.records, HOST + "_api.bin")
    new_name = os.path.join(home.records, NEW_HOST + "_api.bin")
    for call, fault, old_left, new_made in (("link", "signal=SIGKILL", True, False),
                                            ("unlink", "signal=SIGKILL", True, True),
                                            ("link", "error=EIO", True, False),
                                            ("unlink", "error=EIO", True, False)):
        what = "%s at the first %s" % (fault, call)
        code, lines = run_child(home, "move:" + NEW_HOST, password="pw",
                                wrap=("strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + call,
                                      "-e", "inject=%s:%s:when=1" % (call, fault)))
        if fault.startswith("signal"):
            check(code == -signal.SIGKILL or code == 128 + signal.SIGKILL, "killed by %s (%r)" % (what, code))
        else:
            check(code == 0 and lines == ["move 0"], "the move reports the %s (%r)" % (what, lines))
        check(os.path.exists(old_name) == old_left and os.path.exists(new_name) == new_made,
              "after %s the record is under the %s name" % (what, "old and the new" if new_made else "old"))
        check(child(home, "setpw:pw", "get:0", "get:0:" + NEW_HOST) ==
              ["setpw 1", "get Valid erin e1", "get Valid erin e1" if new_made else "get Missing"],
              "after %s the record reads under the old id" % what)
        if new_made:
            os.remove(new_name)
    check(child(home, "setpw:pw", "move:" + NEW_HOST, "get:0", "get:0:" + NEW_HOST) ==
          ["setpw 1", "move 1", "get Missing", "get Valid erin e1"], "an undisturbed move completes")


if __name__ == "__main__":
    CHILD, PROGRAM = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    if os.environ.get("CREDENTIAL_KEYRING_STAGE") != "inside":
        # Into a private network namespace (the real program may look for hosts) and onto a
        # session bus of our own.
        work = tempfile.mkdtemp(prefix="credkeyring-")
        config = os.path.join(work, "session.conf")
        with open(config, "w") as f:
            f.write(BUS_CONFIG)
        os.environ["CREDENTIAL_KEYRING_STAGE"] = "inside"
        os.environ["CREDENTIAL_KEYRING_ROOT"] = work
        unshare = ["unshare", "-n"] if os.geteuid() == 0 else ["unshare", "-rn"]
        code = subprocess.call(unshare + ["dbus-run-session", "--config-file=" + config, "--",
                                          "/usr/bin/python3", os.path.abspath(__file__), CHILD, PROGRAM])
        shutil.rmtree(work, ignore_errors=True)
        sys.exit(code)
    subprocess.call(["ip", "link", "set", "lo", "up"])
    root = os.environ["CREDENTIAL_KEYRING_ROOT"]
    for scenario in (scenario_keyring, scenario_locked, scenario_no_secret_service, scenario_interrupted_move):
        print("--", scenario.__name__, flush=True)
        scenario(root)
    print("%d failure(s)" % len(failures))
    sys.exit(1 if failures else 0)
