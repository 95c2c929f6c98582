#!/usr/bin/python3
# A stand-in for the SonoBus program, from the side of the program the client starts. It carries
# the microphone-role marker (the name of the variable below), answers --list-inputs with a
# fixture listing, and records what it was given and what happened to it, one JSON object per
# line, in $FAKE_SONOBUS_RECORD/<pid>.jsonl:
#   {"args": [...], "cwd": "...", "env": {...}}   first line
#   {"signal": "SIGUSR1"} / {"signal": "SIGTERM"}
#   {"control": "mastinmute=1\n", "mode": "0o600"}   each new content of the control file
#   {"exit": code}                                  when it ends on its own
# Behaviour, from its environment:
#   FAKE_SONOBUS_LISTING       file whose bytes --list-inputs prints
#   FAKE_SONOBUS_LIST_MODE     "hang": print the listing, then never end;
#                              "empty": print nothing; "empty-no-ui": print nothing for --no-ui
#   FAKE_SONOBUS_TERM          "ignore": SIGTERM does nothing
#   FAKE_SONOBUS_EXIT_AFTER    seconds after which it exits with status 3
#   FAKE_SONOBUS_OUTPUT        text written to standard output at start (no newline added)
#   FAKE_SONOBUS_FLOOD         that many bytes of "x" written after it, with no line feed
#   FAKE_SONOBUS_OUTPUT_AFTER  text written after the flood (no newline added)
import json
import os
import signal
import sys
import time

ROLE_VARIABLE = "KVT_SONOBUS_MIC_ROLE_V1"

record_dir = os.environ.get("FAKE_SONOBUS_RECORD", "")
record_path = os.path.join(record_dir, "%d.jsonl" % os.getpid()) if record_dir else ""


def record(entry):
    if record_path:
        with open(record_path, "a") as f:
            f.write(json.dumps(entry) + "\n")


args = sys.argv[1:]

if "--list-inputs" in args:
    mode = os.environ.get("FAKE_SONOBUS_LIST_MODE", "")
    if mode == "empty" or (mode == "empty-no-ui" and "--no-ui" in args):
        record({"args": args, "listing": "empty"})
        sys.exit(0)
    listing = os.environ.get("FAKE_SONOBUS_LISTING", "")
    data = open(listing, "rb").read() if listing else b""
    sys.stdout.buffer.write(data)
    sys.stdout.flush()
    record({"args": args, "listing": "printed"})
    if mode == "hang":
        signal.signal(signal.SIGTERM, signal.SIG_IGN)
        while True:
            time.sleep(1)
    sys.exit(0)

def on_usr1(signum, frame):
    record({"signal": "SIGUSR1"})


def on_term(signum, frame):
    record({"signal": "SIGTERM"})
    if os.environ.get("FAKE_SONOBUS_TERM") != "ignore":
        sys.exit(0)


signal.signal(signal.SIGUSR1, on_usr1)
signal.signal(signal.SIGTERM, on_term)
# Recorded once the handlers stand, so a test that saw this line may signal at once.
record({"args": args, "cwd": os.getcwd(), "env": dict(os.environ)})

output = os.environ.get("FAKE_SONOBUS_OUTPUT", "")
if output:
    sys.stdout.write(output)
    sys.stdout.flush()
flood = int(os.environ.get("FAKE_SONOBUS_FLOOD", "0") or 0)
while flood > 0:
    chunk = min(flood, 65536)
    sys.stdout.write("x" * chunk)
    flood -= chunk
sys.stdout.flush()
after = os.environ.get("FAKE_SONOBUS_OUTPUT_AFTER", "")
if after:
    sys.stdout.write(after)
    sys.stdout.flush()

control = os.environ.get("KVT_SONOBUS_CONTROL_FILE", "")
exit_after = float(os.environ.get("FAKE_SONOBUS_EXIT_AFTER", "0") or 0)
started = time.monotonic()
seen = None
while True:
    if control:
        try:
            with open(control, "rb") as f:
                content = f.read()
            mode = oct(os.stat(control).st_mode & 0o777)
        except OSError:
            content, mode = None, None
        if content is not None and (content, mode) != seen:
            seen = (content, mode)
            record({"control": content.decode("latin-1"), "mode": mode})
    if exit_after and time.monotonic() - started >= exit_after:
        record({"exit": 3})
        sys.exit(3)
    time.sleep(0.02)
