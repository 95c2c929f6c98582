#!/usr/bin/python3
"""Checks the stream host's wire forms with outside tools.

  wire_check.py openssl HOST_BINARY   sealed RTSP replies and video datagrams decrypt with
                                      `openssl enc -aes-128-ctr` (GCM's keystream) and audio
                                      packets with `openssl enc -aes-128-cbc` and its padding check
  wire_check.py launch TESTHOST       corvantis-testhost --stream: a launch over HTTP hands its
                                      rikey to the stream side, whose sealed RTSP then opens with it
  wire_check.py tshark HOST_BINARY    run inside a private network namespace (unshare -rn): a
                                      capture on lo is dissected by tshark as valid RTSP and RTP
"""
import json
import os
import signal
import struct
import subprocess
import sys
import tempfile
import time

# The module beside this file is imported from the checkout: no bytecode cache is written there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from stream_client import Host, RtspClient, UdpReceiver, ping_payload, sdp_offer  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
import deadline  # noqa: E402

KEY = bytes(range(0x30, 0x40))
KEY_ID = 0x0A0B0C0D


def openssl(cipher, key, iv, data, pad=False):
    args = ["openssl", "enc", "-d", "-" + cipher, "-K", key.hex(), "-iv", iv.hex()]
    if not pad:
        args.append("-nopad")
    r = subprocess.run(args, input=data, capture_output=True)
    return r.returncode, r.stdout


def gcm_keystream_iv(iv12):
    # GCM with a 12-byte IV encrypts with AES-CTR starting at IV || 00000002.
    return iv12 + b"\x00\x00\x00\x02"


def check(cond, text):
    if not cond:
        print("FAIL:", text)
        sys.exit(1)
    print("ok:", text)


def run_openssl(binary):
    record = tempfile.NamedTemporaryFile(suffix=".json", delete=False).name
    host = Host(binary, "--profile", "sunshine-strict", "--rtsp-port", "0", "--video-port", "0",
                "--audio-port", "0", "--control-port", "0", "--rikey", KEY.hex(), "--rikeyid", str(KEY_ID),
                "--record", record)
    try:
        rtsp = RtspClient("127.0.0.1", host.ports["rtsp"], key=KEY)
        setups = rtsp.handshake(sdp_offer(encryption=7, feature_flags=167))

        raw = rtsp.raw_replies[0]
        length, seq = struct.unpack(">II", raw[:8])
        check(length & 0x80000000, "sealed reply carries the sealed marker")
        iv = struct.pack("<I", seq) + b"\0" * 6 + b"HR"
        rc, plain = openssl("aes-128-ctr", KEY, gcm_keystream_iv(iv), raw[24:])
        check(rc == 0 and plain.startswith(b"RTSP/1.0 200 OK\r\nCSeq: 1\r\n"),
              "openssl opens the sealed OPTIONS reply: %r" % plain[:24])

        video = UdpReceiver("127.0.0.1", host.ports["video"], ping_payload(setups["video"]))
        dgrams = video.collect(5)
        check(len(dgrams) == 5, "video datagrams arrive after the first ping")
        for d in dgrams:
            rc, plain = openssl("aes-128-ctr", KEY, gcm_keystream_iv(d[:12]), d[32:])
            frame_outside = struct.unpack("<I", d[12:16])[0]
            check(rc == 0 and plain[0] == 0x90 and struct.unpack("<I", plain[20:24])[0] == frame_outside,
                  "openssl opens a video datagram of frame %d into RTP" % frame_outside)

        audio = UdpReceiver("127.0.0.1", host.ports["audio"], ping_payload(setups["audio"]))
        packets = audio.collect(6, accept=lambda d: d[1] == 97)
        host.command({"action": "write"})
        with open(record) as f:
            first = {p["seq"]: p["opus"] for p in json.load(f)["audio"]["firstPackets"]}
        compared = 0
        for p in packets:
            seq = struct.unpack(">H", p[2:4])[0]
            iv = struct.pack(">I", (KEY_ID + seq) & 0xFFFFFFFF) + b"\0" * 12
            rc, plain = openssl("aes-128-cbc", KEY, iv, p[12:], pad=True)
            check(rc == 0, "openssl decrypts audio packet %d with its padding check" % seq)
            if seq in first:
                check(plain.hex() == first[seq], "audio packet %d opens to the Opus packet the host encoded" % seq)
                compared += 1
        check(compared > 0, "at least one audio packet compared with the host's record")
    finally:
        host.stop()
        os.unlink(record)


def run_tshark(binary):
    if os.path.exists("/proc/self/ns/net"):
        subprocess.run(["ip", "link", "set", "lo", "up"], check=True)
    cap = tempfile.NamedTemporaryFile(suffix=".pcapng", delete=False).name
    os.chmod(cap, 0o666)
    ports = {"rtsp": 48010, "video": 47998, "audio": 48000, "control": 47999}
    flt = "tcp port %d or udp port %d or udp port %d" % (ports["rtsp"], ports["video"], ports["audio"])
    ts = subprocess.Popen(["tshark", "-q", "-i", "lo", "-f", flt, "-w", cap], stderr=subprocess.PIPE, text=True)
    line = ""
    while "Capturing on" not in line:
        line = ts.stderr.readline()
        if not line and ts.poll() is not None:
            check(False, "tshark starts capturing")
    time.sleep(0.5)
    host = Host(binary, "--profile", "sunshine", "--rikey", KEY.hex(), "--rikeyid", str(KEY_ID))
    try:
        rtsp = RtspClient("127.0.0.1", ports["rtsp"])
        setups = rtsp.handshake(sdp_offer())
        UdpReceiver("127.0.0.1", ports["video"], ping_payload(setups["video"])).collect(40)
        UdpReceiver("127.0.0.1", ports["audio"], ping_payload(setups["audio"])).collect(20)
    finally:
        host.stop()
    time.sleep(0.5)
    ts.send_signal(signal.SIGINT)
    ts.wait(timeout=deadline.seconds())
    out = subprocess.run(["tshark", "-r", cap, "-d", "tcp.port==%d,rtsp" % ports["rtsp"],
                          "-d", "udp.port==%d,rtp" % ports["video"], "-d", "udp.port==%d,rtp" % ports["audio"],
                          "-T", "fields", "-E", "separator=|", "-e", "frame.protocols", "-e", "rtsp.method",
                          "-e", "rtsp.response", "-e", "rtp.p_type", "-e", "udp.srcport", "-e", "rtp.seq"],
                         capture_output=True, text=True, check=True).stdout
    os.unlink(cap)
    rows = [l.split("|") for l in out.splitlines() if l]
    check(not any("_ws.malformed" in r[0] for r in rows), "no frame is malformed")
    methods = [r[1] for r in rows if r[1]]
    for m in ("OPTIONS", "DESCRIBE", "SETUP", "ANNOUNCE", "PLAY"):
        check(m in methods, "tshark dissects the RTSP %s request" % m)
    responses = [r[2] for r in rows if r[2]]
    check(len(responses) >= 7 and all("200 OK" in r for r in responses), "every RTSP reply is 200 OK")
    video = [r for r in rows if r[4] == str(ports["video"]) and "rtp" in r[0]]
    audio = [r for r in rows if r[4] == str(ports["audio"]) and "rtp" in r[0]]
    check(len(video) >= 30 and all(r[3] == "96" for r in video), "video datagrams dissect as RTP")
    check(len(audio) >= 15 and {r[3] for r in audio} <= {"97", "127"}, "audio packets dissect as RTP")
    seqs = [int(r[5]) for r in audio if r[3] == "97"]
    check(seqs == sorted(seqs) and seqs[0] % 4 == 0, "audio data sequence numbers rise from a block start")


def run_launch(binary):
    import urllib.request
    record = tempfile.NamedTemporaryFile(suffix=".json", delete=False).name
    os.unlink(record)
    stream = {"profile": "sunshine", "rtsp-port": 0, "video-port": 0, "audio-port": 0, "control-port": 0,
              "sealed-rtsp": 1, "record": record}
    proc = subprocess.Popen([binary, "--http-port", "0", "--https-port", "0", "--preset", "sunshine",
                             "--stream", json.dumps(stream)], stdout=subprocess.PIPE, text=True)
    try:
        ready = json.loads(proc.stdout.readline())
        ports = ready["stream"]["ports"]
        key = bytes(range(0x50, 0x60))
        reply = urllib.request.urlopen("http://127.0.0.1:%d/launch?uniqueid=0123456789ABCDEF&appid=1&rikey=%s"
                                       "&rikeyid=%d" % (ready["httpPort"], key.hex(), 77), timeout=deadline.seconds()).read().decode()
        url = "rtspenc://127.0.0.1:%d" % ports["rtsp"]
        check("<sessionUrl0>%s</sessionUrl0>" % url in reply, "the launch reply carries the sealed session URL")
        rtsp = RtspClient("127.0.0.1", ports["rtsp"], key=key)
        status, _, _ = rtsp.request("OPTIONS", url)
        check(status == 200, "sealed RTSP opens with the key of the launch")
        seen = []
        # The host rewrites the file within half a second of a change; a loaded machine may take longer.
        end = time.monotonic() + deadline.seconds()
        while not seen and time.monotonic() < end:
            try:
                with open(record) as f:
                    seen = [r["method"] for r in json.load(f).get("rtsp", {}).get("requests", [])]
            except (OSError, ValueError):
                pass
            if not seen:
                time.sleep(0.05)
        check(seen == ["OPTIONS"], "the record file follows the stream while the host runs")
    finally:
        proc.terminate()
        proc.wait(timeout=20)
        if os.path.exists(record):
            os.unlink(record)


if __name__ == "__main__":
    {"openssl": run_openssl, "tshark": run_tshark, "launch": run_launch}[sys.argv[1]](sys.argv[2])
