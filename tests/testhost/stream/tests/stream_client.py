"""A small host-independent RTSP and RTP client that drives corvantis-testhost-stream.

It speaks only what a client puts on the wire, written from the wire format, so tests can check
the host's replies and datagrams without any client code.
"""
import json
import os
import socket
import struct
import subprocess
import sys
import time

from cryptography.hazmat.primitives.ciphers.aead import AESGCM

# The one deadline of the suite (tests/support/deadline.py); no bytecode cache is written into the
# checkout.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
import deadline  # noqa: E402


def sdp_offer(width=320, height=240, fps=30, packet_size=1024, bitrate=3000, channels=2, mask=0x3,
              encryption=0, feature_flags=135, duration=5, codec=0):
    attrs = [
        ("x-ss-general.encryptionEnabled", encryption),
        ("x-nv-video[0].clientViewportWd", width),
        ("x-nv-video[0].clientViewportHt", height),
        ("x-nv-video[0].maxFPS", fps),
        ("x-nv-video[0].packetSize", packet_size),
        ("x-nv-video[0].initialBitrateKbps", bitrate),
        ("x-nv-general.featureFlags", feature_flags),
        ("x-nv-vqos[0].fec.minRequiredFecPackets", 2),
        ("x-nv-vqos[0].bitStreamFormat", codec),
        ("x-nv-audio.surround.numChannels", channels),
        ("x-nv-audio.surround.channelMask", mask),
        ("x-nv-aqos.packetDuration", duration),
    ]
    text = "v=0\r\no=android 0 14 IN IPv4 127.0.0.1\r\ns=NVIDIA Streaming Client\r\n"
    for name, value in attrs:
        text += "a=%s:%s \r\n" % (name, value)
    return text + "t=0 0\r\nm=video 47998  \r\n"


class Host:
    """The stream host as a child process with its ready line parsed."""

    def __init__(self, binary, *args):
        self.proc = subprocess.Popen([binary, *args], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     text=True)
        self.status = json.loads(self.proc.stdout.readline())
        self.ports = self.status["ports"]

    def command(self, obj):
        self.proc.stdin.write(json.dumps(obj) + "\n")
        self.proc.stdin.flush()
        return json.loads(self.proc.stdout.readline())

    def stop(self):
        try:
            self.command({"action": "stop"})
        except (BrokenPipeError, ValueError):
            pass
        self.proc.wait(timeout=deadline.seconds())


def rtsp_iv(seq, from_host):
    return struct.pack("<I", seq) + b"\0" * 6 + (b"HR" if from_host else b"CR")


class RtspClient:
    def __init__(self, address, port, key=None):
        self.address, self.port, self.key = address, port, key
        self.cseq = 0
        self.seal_seq = 0
        self.session = None
        self.raw_replies = []

    def request(self, method, target, headers=(), body=b""):
        self.cseq += 1
        lines = ["%s %s RTSP/1.0" % (method, target), "CSeq: %d" % self.cseq, "X-GS-ClientVersion: 14",
                 "Host: %s" % self.address]
        if self.session:
            lines.append("Session: %s" % self.session)
        lines += ["%s: %s" % h for h in headers]
        if body:
            lines += ["Content-type: application/sdp", "Content-length: %d" % len(body)]
        data = ("\r\n".join(lines) + "\r\n\r\n").encode() + body
        if self.key:
            self.seal_seq += 1
            ct = AESGCM(self.key).encrypt(rtsp_iv(self.seal_seq, False), data, None)
            data = struct.pack(">II", 0x80000000 | len(data), self.seal_seq) + ct[-16:] + ct[:-16]
        s = socket.create_connection((self.address, self.port), timeout=deadline.seconds())
        s.sendall(data)
        reply = b""
        while True:
            chunk = s.recv(65536)
            if not chunk:
                break
            reply += chunk
        s.close()
        self.raw_replies.append(reply)
        if self.key:
            length, seq = struct.unpack(">II", reply[:8])
            length &= 0x7FFFFFFF
            reply = AESGCM(self.key).decrypt(rtsp_iv(seq, True), reply[24:24 + length] + reply[8:24], None)
        head, _, body = reply.partition(b"\r\n\r\n")
        lines = head.decode().split("\r\n")
        status = int(lines[0].split(" ")[1])
        hdrs = dict(l.split(": ", 1) for l in lines[1:])
        return status, hdrs, body

    def handshake(self, offer):
        """OPTIONS, DESCRIBE, three SETUPs, ANNOUNCE, PLAY; returns what the SETUPs gave."""
        url = "rtsp://%s:%d" % (self.address, self.port)
        out = {}
        assert self.request("OPTIONS", url)[0] == 200
        status, _, body = self.request("DESCRIBE", url, [("Accept", "application/sdp")])
        assert status == 200
        out["describe"] = body.decode()
        status, h, _ = self.request("SETUP", "streamid=audio/0/0", [("Transport", "unicast;X-GS-ClientPort=50000-50001")])
        assert status == 200
        self.session = h["Session"].split(";")[0]
        out["audio"] = h
        status, out["video"], _ = self.request("SETUP", "streamid=video/0/0", [("Transport", "unicast")])
        assert status == 200
        status, out["control"], _ = self.request("SETUP", "streamid=control/13/0", [("Transport", "unicast")])
        assert status == 200
        assert self.request("ANNOUNCE", "streamid=control/13/0", body=offer.encode())[0] == 200
        assert self.request("PLAY", "/")[0] == 200
        return out


def ping_payload(setup_headers):
    p = setup_headers.get("X-SS-Ping-Payload")
    return p.encode() if p else None


class UdpReceiver:
    """Pings a host port like the client does and collects what comes back."""

    def __init__(self, address, port, payload):
        self.sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.sock.bind((address, 0))
        self.sock.settimeout(0.2)
        self.target = (address, port)
        self.payload = payload
        self.counter = 0

    def ping(self):
        self.counter += 1
        data = self.payload + struct.pack(">I", self.counter) if self.payload else b"PING"
        self.sock.sendto(data, self.target)

    def collect(self, count, timeout=deadline.seconds(), accept=lambda d: True):
        got = []
        end = time.time() + timeout
        last_ping = 0
        while len(got) < count and time.time() < end:
            if time.time() - last_ping > 0.5:
                self.ping()
                last_ping = time.time()
            try:
                d = self.sock.recv(65536)
            except socket.timeout:
                continue
            if accept(d):
                got.append(d)
        return got
