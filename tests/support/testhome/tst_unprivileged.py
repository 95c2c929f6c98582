#!/usr/bin/python3
"""tst_unprivileged.py BUILD_DIR TEST...: runs the named tests as ctest defines them (through the
launcher, with their environment) as the unprivileged uid 65534, and fails when one fails or
writes into the real home. Run by root, as CI runs the suite: the launcher there makes the
namespaces of the tests as root, while most people run them from their own account, where it
makes them in a user namespace. Anyone else runs the whole suite that way already: a skip.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

NOBODY = 65534
SKIP = 77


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


def main():
    build, names = sys.argv[1], sys.argv[2:]
    if os.geteuid() != 0:
        print("not root: the whole suite runs unprivileged already")
        return SKIP
    listing = json.loads(subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"],
                                        check=True, capture_output=True, text=True).stdout)
    tests = {t["name"]: t for t in listing["tests"]}
    failed = []
    for name in names:
        test = tests.get(name)
        if test is None or os.path.basename(test["command"][0]) != "corvantis-testhome":
            failed.append(f"{name}: no such test through the launcher")
            continue
        work = tempfile.mkdtemp(prefix="corvantis-unprivileged-")
        try:
            os.chmod(work, 0o755)
            tmp = os.path.join(work, "tmp")
            reports = os.path.join(work, "reports")
            for folder in (tmp, reports):
                os.mkdir(folder)
                os.chown(folder, NOBODY, NOBODY)
            env = environment(test)
            env.update(TMPDIR=tmp, CORVANTIS_TESTHOME_REPORTS=reports, HOME="/nonexistent")
            command = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups", "--"] + test["command"]
            started = time.monotonic()
            try:
                run = subprocess.run(command, env=env, cwd=prop(test, "WORKING_DIRECTORY", build),
                                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                     timeout=float(prop(test, "TIMEOUT", 300)))
                output, code = run.stdout.decode(errors="replace"), run.returncode
            except subprocess.TimeoutExpired as e:
                output, code = (e.stdout or b"").decode(errors="replace"), "a time-out"
            print(f"{name} as uid {NOBODY}: exit {code} after {time.monotonic() - started:.0f} s")
            if code != 0:
                print(output[-20000:])
                failed.append(f"{name} failed as uid {NOBODY} ({code})")
            # The launcher's home check runs detached, once the test's process group is gone.
            deadline = time.monotonic() + 120
            while any(f.endswith(".running") for f in os.listdir(reports)) and time.monotonic() < deadline:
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


if __name__ == "__main__":
    sys.exit(main())
