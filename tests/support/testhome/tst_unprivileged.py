#!/usr/bin/python3
"""tst_unprivileged.py SOURCE_DIR BUILD_DIR TEST...: runs the named tests as ctest defines them
(through the launcher, with their environment) as a throwaway unprivileged uid, and fails when one
fails, writes into the real home, or sees what its real home holds. Run by root, as CI runs the
suite: the launcher there makes the namespaces of the tests as root, while most people run them
from their own account, where it makes them in a user namespace and hides a home that the
source and build trees lie in. Anyone else runs the whole suite that way already: a skip.

The throwaway user exists only in a private mount namespace of this script: its passwd entry is
bound over /etc/passwd there, and its home is the folder that holds the trees, shown there as a
tmpfs of the user's own with the trees bound back in their places and one file of the home's own
beside them, which no test may see.
"""
import json
import os
import grp
import pwd
import shutil
import subprocess
import sys
import tempfile
import time

# The one deadline of the suite, beside this file's folder; no bytecode cache is written there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import deadline  # noqa: E402

SKIP = 77
INSIDE = "--in-private-mounts"
HOME_FILE = "only-in-the-real-home"
# Runs first inside the launcher: the home's own file must be hidden from the test.
PROBE = 'if [ -e "$0" ]; then echo "the real home is not hidden: $0 is visible to the test" >&2; exit 99; fi; exec "$@"'


def environment(test):
    env = {k: v for k, v in os.environ.items() if not k.startswith("CORVANTIS_TESTHOME_")}
    for prop in test.get("properties", []):
        if prop["name"] == "ENVIRONMENT":
            for item in prop["value"]:
                name, _, value = item.partition("=")
                env[name] = value
        elif prop["name"] == "ENVIRONMENT_MODIFICATION":
            for item in prop["value"]:
                name, _, change = item.partition("=")
                op, _, value = change.partition(":")
                if op == "set":
                    env[name] = value
                elif op == "unset":
                    env.pop(name, None)
                else:
                    sys.exit(f"{test['name']}: environment change {op} is not known here")
    return env


def prop(test, name, default=None):
    return next((p["value"] for p in test.get("properties", []) if p["name"] == name), default)


def inside(path, folder):
    return os.path.commonpath([path, folder]) == folder and path != folder


def free_id():
    for n in range(64999, 60000, -1):
        try:
            pwd.getpwuid(n)
            continue
        except KeyError:
            pass
        try:
            grp.getgrgid(n)
            continue
        except KeyError:
            return n
    sys.exit("no free uid for a throwaway user")


def make_home(home, kept, uid):
    """Shows home as a tmpfs of uid's own that holds the kept folders where they lie in it."""
    stage = tempfile.mkdtemp(prefix="corvantis-unprivileged-home-")
    stage_parent = os.open(os.path.dirname(stage), os.O_RDONLY | os.O_DIRECTORY)
    subprocess.run(["mount", "-t", "tmpfs", "-o", f"mode=0700,uid={uid},gid={uid},size=16m", "tmpfs", stage],
                   check=True)
    for folder in kept:
        place = os.path.join(stage, os.path.relpath(folder, home))
        os.makedirs(place, mode=0o755)
        subprocess.run(["mount", "--rbind", folder, place], check=True)
    with open(os.path.join(stage, HOME_FILE), "w") as f:
        f.write("a file of the home's own\n")
    os.chown(os.path.join(stage, HOME_FILE), uid, uid)
    subprocess.run(["mount", "--move", stage, home], check=True)
    # The folder the tmpfs was made on may now lie under it.
    os.rmdir(os.path.basename(stage), dir_fd=stage_parent)
    os.close(stage_parent)


def run_tests(source, build, names):
    listing = json.loads(subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"],
                                        check=True, capture_output=True, text=True).stdout)
    tests = {t["name"]: t for t in listing["tests"]}
    trees = os.path.commonpath([os.path.realpath(source), os.path.realpath(build)])
    home = os.path.dirname(trees)
    if home == "/":
        print(f"the trees lie in {trees}, right below /: no home can hold them")
        return SKIP
    uid = free_id()
    work = tempfile.mkdtemp(prefix="corvantis-unprivileged-")
    failed = []
    try:
        os.chmod(work, 0o755)
        make_home(home, [trees] + ([work] if inside(work, home) else []), uid)
        passwd = os.path.join(work, "passwd")
        with open("/etc/passwd") as real, open(passwd, "w") as copy:
            copy.write(real.read().rstrip("\n") + f"\ncorvantis-throwaway:x:{uid}:{uid}::{home}:/usr/sbin/nologin\n")
        os.chmod(passwd, 0o644)
        subprocess.run(["mount", "--bind", passwd, "/etc/passwd"], check=True)
        if pwd.getpwuid(uid).pw_dir != home:
            sys.exit(f"the throwaway user {uid} is not known with the home {home}")

        for name in names:
            test = tests.get(name)
            if test is None or os.path.basename(test["command"][0]) != "corvantis-testhome":
                failed.append(f"{name}: no such test through the launcher")
                continue
            launcher, rest = test["command"][:1], test["command"][1:]
            if rest[:1] == ["--private-network"]:
                launcher, rest = launcher + rest[:1], rest[1:]
            one = os.path.join(work, name)
            tmp = os.path.join(one, "tmp")
            reports = os.path.join(one, "reports")
            os.mkdir(one)
            os.chmod(one, 0o755)
            for folder in (tmp, reports):
                os.mkdir(folder)
                os.chown(folder, uid, uid)
            env = environment(test)
            env.update(TMPDIR=tmp, CORVANTIS_TESTHOME_REPORTS=reports, HOME=home)
            # Trees in /tmp put this folder in the home the launcher hides: its check reports here.
            env["CORVANTIS_TESTHOME_KEEP"] = ":".join(filter(None, [env.get("CORVANTIS_TESTHOME_KEEP"), one]))
            command = (["setpriv", f"--reuid={uid}", f"--regid={uid}", "--clear-groups", "--"] + launcher +
                       ["/bin/sh", "-c", PROBE, os.path.join(home, HOME_FILE)] + rest)
            started = time.monotonic()
            try:
                run = subprocess.run(command, env=env, cwd=prop(test, "WORKING_DIRECTORY", build),
                                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                     timeout=float(prop(test, "TIMEOUT", 300)))
                output, code = run.stdout.decode(errors="replace"), run.returncode
            except subprocess.TimeoutExpired as e:
                output, code = (e.stdout or b"").decode(errors="replace"), "a time-out"
            print(f"{name} as uid {uid} with the home {home}: exit {code} after {time.monotonic() - started:.0f} s")
            if code != 0:
                print(output[-20000:])
                failed.append(f"{name} failed as uid {uid} ({code})")
            # The launcher's home check runs detached, once the test's process group is gone.
            end = time.monotonic() + deadline.seconds()
            while any(f.endswith(".running") for f in os.listdir(reports)) and time.monotonic() < end:
                time.sleep(0.2)
            left = os.listdir(reports)
            if left:
                failed.append(f"{name}: the home check reports {left}: " +
                              "".join(open(os.path.join(reports, f)).read() for f in left))
    finally:
        subprocess.run(["chmod", "-R", "u+rwx", work])
        shutil.rmtree(work, ignore_errors=True)
    for line in failed:
        print("FAIL:", line)
    return 1 if failed else 0


def main():
    if sys.argv[1:2] == [INSIDE]:
        return run_tests(sys.argv[2], sys.argv[3], sys.argv[4:])
    if os.geteuid() != 0:
        print("not root: the whole suite runs unprivileged already")
        return SKIP
    # The throwaway user and its home exist in mounts of this run's own.
    return subprocess.run(["unshare", "--mount", "--propagation", "private", "--", sys.executable,
                           os.path.abspath(__file__), INSIDE] + sys.argv[1:]).returncode


if __name__ == "__main__":
    sys.exit(main())
