#!/usr/bin/python3
"""A Corvantis host's clipboard and camera endpoints, for tests.

Written from the host's side with Python's ssl module and python3-cryptography only: it never
reads the client's code. It serves "/api/clipboard/v1" and "/api/camera/v1" as a raw keep-alive
HTTP/1.1 server over TLS with its own (pinned) certificate, opens the client's envelopes and
seals its own replies.

Start:  passthrough_host.py --labels CLIP_REQ CLIP_RESP CAM_REQ CAM_RESP [--client-cert PEM] [--rsa]
It prints one JSON line on stdout:
  {"ready": true, "port": N, "certificate": PEM, "impostor": PEM, "certificateFile": path,
   "keyFile": path}
(--rsa: the pinned certificate has an RSA key, as the stream test host loads with --cert/--key)
then reads one JSON command per line on stdin and answers each with one JSON line. It binds to
127.0.0.1 only and ends when stdin closes.

Commands (field "cmd"):
  session      {"key": hex16, "clipboard": hex16, "camera": hex16}  the stream's keys
  certificate  {"use": "pinned" | "impostor"}  certificate for new connections
  clipboard    {"rule": {...}}  how the next clipboard requests are answered:
               status, gesture, seqDelta, extra (plaintext bytes added), http, redirect,
               oversize (a 257-byte body), silent (never answer), delayMs, badSeal
  camera       {"op": N | "*", "rules": [...]}  replaces the reply rules of one operation;
               each rule: status, http, delayMs, hold, close, seqDelta, extra, raw (list of
               chunks, "{ack}" stands for the sealed reply), chunkDelayMs, times (used up after
               that many requests; without it the rule stays)
  release      releases every held camera reply
  records      {"since": N, "payloads": bool}  the requests received from index N on
  stats        connections accepted, requests open now and the most open at once
  clear        forgets the records and the statistics
  forward      {"port": N}  every other request goes, one per connection, to the GameStream host
               on 127.0.0.1:N over TLS, as one host would serve both; a forwarded launch or
               resume gives the channels' keys: the stream key of its rikey and the session ids
               of its reply's ClipboardSession and CameraSession
"""

import argparse
import base64
import datetime
import hashlib
import hmac
import json
import os
import re
import socket
import ssl
import struct
import sys
import tempfile
import threading
import time

from cryptography import x509
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import ec, rsa
from cryptography.hazmat.primitives.ciphers.aead import AESGCM
from cryptography.x509.oid import NameOID

HEADER = 48
CLIPBOARD = {"request": b"KCB1", "reply": b"KCA1"}
CAMERA = {"request": b"KVC1", "reply": b"KVR1"}


def make_certificate(name, use_rsa=False):
    key = (rsa.generate_private_key(public_exponent=65537, key_size=2048) if use_rsa
           else ec.generate_private_key(ec.SECP256R1()))
    subject = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, name)])
    now = datetime.datetime.now(datetime.timezone.utc)
    cert = (x509.CertificateBuilder()
            .subject_name(subject).issuer_name(subject)
            .public_key(key.public_key())
            .serial_number(x509.random_serial_number())
            .not_valid_before(now - datetime.timedelta(days=1))
            .not_valid_after(now + datetime.timedelta(days=30))
            .sign(key, hashes.SHA256()))
    cert_pem = cert.public_bytes(serialization.Encoding.PEM)
    key_pem = key.private_bytes(serialization.Encoding.PEM,
                                serialization.PrivateFormat.PKCS8,
                                serialization.NoEncryption())
    return cert_pem, key_pem


class Keys:
    def __init__(self, stream_key, session_id, request_label, response_label):
        self.id = session_id
        self.request = hmac.new(stream_key, request_label + session_id, hashlib.sha256).digest()
        self.response = hmac.new(stream_key, response_label + session_id, hashlib.sha256).digest()


def open_envelope(channel, keys, envelope):
    """The plaintext of a client-to-host envelope, or None."""
    if len(envelope) < HEADER or envelope[:4] != channel["request"] or envelope[4:20] != keys.id:
        return None
    nonce, tag, cipher = envelope[20:32], envelope[32:48], envelope[48:]
    try:
        return AESGCM(keys.request).decrypt(nonce, cipher + tag, envelope[:20])
    except Exception:
        return None


def seal_envelope(channel, keys, plaintext):
    head = channel["reply"] + keys.id
    nonce = os.urandom(12)
    sealed = AESGCM(keys.response).encrypt(nonce, plaintext, head)
    return head + nonce + sealed[-16:] + sealed[:-16]


class Host:
    def __init__(self, labels, client_cert, use_rsa=False):
        self.labels = labels
        self.lock = threading.Lock()
        self.released = threading.Condition(self.lock)
        self.release_generation = 0
        self.clipboard_keys = None
        self.camera_keys = None
        self.clipboard_rule = {}
        self.camera_rules = {}
        self.records = []
        self.connections = 0
        self.open_requests = 0
        self.most_open = 0
        self.forward_port = None
        self.folder = tempfile.mkdtemp(prefix="passthrough-host-")
        self.contexts = {}
        self.pems = {}
        for which in ("pinned", "impostor"):
            cert_pem, key_pem = make_certificate("Corvantis test host" if which == "pinned"
                                                 else "Impostor", use_rsa and which == "pinned")
            cert_path = os.path.join(self.folder, which + ".crt")
            key_path = os.path.join(self.folder, which + ".key")
            with open(cert_path, "wb") as f:
                f.write(cert_pem)
            with open(key_path, "wb") as f:
                f.write(key_pem)
            context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            context.load_cert_chain(cert_path, key_path)
            if client_cert:
                # The paired client's certificate is the only one accepted.
                context.verify_mode = ssl.CERT_REQUIRED
                context.load_verify_locations(cafile=client_cert)
            self.contexts[which] = context
            self.pems[which] = cert_pem.decode()
        self.current = "pinned"

    # --- control -------------------------------------------------------------------------

    def command(self, request):
        cmd = request.get("cmd")
        with self.lock:
            if cmd == "session":
                key = bytes.fromhex(request["key"])
                if request.get("clipboard"):
                    self.clipboard_keys = Keys(key, bytes.fromhex(request["clipboard"]),
                                               self.labels[0], self.labels[1])
                if request.get("camera"):
                    self.camera_keys = Keys(key, bytes.fromhex(request["camera"]),
                                            self.labels[2], self.labels[3])
                return {"ok": True}
            if cmd == "certificate":
                self.current = request["use"]
                return {"ok": True}
            if cmd == "clipboard":
                self.clipboard_rule = request.get("rule", {})
                return {"ok": True}
            if cmd == "camera":
                self.camera_rules[str(request.get("op", "*"))] = list(request.get("rules", []))
                return {"ok": True}
            if cmd == "release":
                self.release_generation += 1
                self.released.notify_all()
                return {"ok": True}
            if cmd == "records":
                since = int(request.get("since", 0))
                out = []
                for record in self.records[since:]:
                    record = dict(record)
                    payload = record.pop("payload", None)
                    if request.get("payloads") and payload is not None:
                        record["payload"] = base64.b64encode(payload).decode()
                    out.append(record)
                return {"ok": True, "records": out, "count": len(self.records)}
            if cmd == "stats":
                return {"ok": True, "connections": self.connections,
                        "open": self.open_requests, "mostOpen": self.most_open}
            if cmd == "forward":
                self.forward_port = int(request["port"])
                return {"ok": True}
            if cmd == "clear":
                self.records = []
                self.connections = 0
                self.most_open = self.open_requests
                return {"ok": True}
        return {"ok": False, "error": "unknown command"}

    # --- serving -------------------------------------------------------------------------

    def serve(self, listener):
        while True:
            raw, _ = listener.accept()
            with self.lock:
                self.connections += 1
                number = self.connections
                context = self.contexts[self.current]
            threading.Thread(target=self.connection, args=(raw, context, number),
                             daemon=True).start()

    def connection(self, raw, context, number):
        raw.settimeout(30)
        raw.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        try:
            tls = context.wrap_socket(raw, server_side=True)
        except (ssl.SSLError, OSError):
            raw.close()
            return
        buffer = b""
        try:
            while True:
                while b"\r\n\r\n" not in buffer:
                    chunk = tls.recv(65536)
                    if not chunk:
                        return
                    buffer += chunk
                head, buffer = buffer.split(b"\r\n\r\n", 1)
                lines = head.decode("latin-1").split("\r\n")
                method, path = lines[0].split(" ")[:2]
                headers = {}
                for line in lines[1:]:
                    name, _, value = line.partition(":")
                    headers[name.strip().lower()] = value.strip()
                length = int(headers.get("content-length", "0"))
                while len(buffer) < length:
                    chunk = tls.recv(65536)
                    if not chunk:
                        return
                    buffer += chunk
                body, buffer = buffer[:length], buffer[length:]
                with self.lock:
                    self.open_requests += 1
                    self.most_open = max(self.most_open, self.open_requests)
                try:
                    if path == "/api/clipboard/v1" and method == "POST":
                        keep = self.clipboard(tls, body, headers, number)
                    elif path == "/api/camera/v1" and method == "POST":
                        keep = self.camera(tls, body, headers, number)
                    elif self.forward_port is not None:
                        self.forward(tls, head + b"\r\n\r\n" + body, path)
                        keep = False
                    else:
                        tls.sendall(b"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n")
                        keep = True
                finally:
                    with self.lock:
                        self.open_requests -= 1
                if not keep or "close" in headers.get("connection", "").lower():
                    return
        except (OSError, ssl.SSLError, ValueError):
            return
        finally:
            try:
                tls.close()
            except OSError:
                pass

    def forward(self, tls, request, path):
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_CLIENT)
        context.check_hostname = False
        context.verify_mode = ssl.CERT_NONE
        with socket.create_connection(("127.0.0.1", self.forward_port), timeout=30) as raw:
            with context.wrap_socket(raw) as upstream:
                upstream.sendall(request)
                reply = b""
                while True:
                    chunk = upstream.recv(65536)
                    if not chunk:
                        break
                    reply += chunk
        command = path.split("?", 1)[0]
        if command in ("/launch", "/resume"):
            self.learn_session(path, reply)
        tls.sendall(reply)

    def learn_session(self, path, reply):
        rikey = re.search(r"[?&]rikey=([0-9a-fA-F]{32})", path)
        if not rikey:
            return
        key = bytes.fromhex(rikey.group(1))
        text = reply.decode("latin-1")
        with self.lock:
            for tag, index, attribute in (("ClipboardSession", 0, "clipboard_keys"),
                                          ("CameraSession", 2, "camera_keys")):
                found = re.search("<%s>([0-9a-f]{32})</%s>" % (tag, tag), text)
                if found:
                    setattr(self, attribute, Keys(key, bytes.fromhex(found.group(1)),
                                                  self.labels[index], self.labels[index + 1]))

    def record(self, entry):
        entry["t"] = time.monotonic() * 1000.0
        self.records.append(entry)

    @staticmethod
    def reply(tls, status, body, extra_headers=b""):
        reason = {200: b"OK", 302: b"Found", 429: b"Too Many Requests"}.get(status, b"Status")
        tls.sendall(b"HTTP/1.1 %d %s\r\nContent-Type: application/octet-stream\r\n"
                    b"Content-Length: %d\r\n%s\r\n" % (status, reason, len(body), extra_headers)
                    + body)

    def clipboard(self, tls, body, headers, number):
        with self.lock:
            keys = self.clipboard_keys
            rule = dict(self.clipboard_rule)
        plaintext = open_envelope(CLIPBOARD, keys, body) if keys else None
        with self.lock:
            entry = {"channel": "clipboard", "conn": number, "size": len(body),
                     "contentType": headers.get("content-type", ""),
                     "cacheControl": headers.get("cache-control", "")}
            if plaintext is None or len(plaintext) < 8:
                entry["error"] = "open"
            else:
                entry["seq"] = struct.unpack(">Q", plaintext[:8])[0]
                entry["text"] = base64.b64encode(plaintext[8:]).decode()
            self.record(entry)
        if rule.get("silent"):
            time.sleep(20)
            return False
        if rule.get("delayMs"):
            time.sleep(rule["delayMs"] / 1000.0)
        if rule.get("redirect"):
            self.reply(tls, 302, b"", b"Location: /api/clipboard/v2\r\n")
            return True
        if rule.get("oversize"):
            self.reply(tls, 200, b"x" * 257)
            return True
        if plaintext is None or len(plaintext) < 8:
            self.reply(tls, 400, b"")
            return True
        sequence = entry["seq"] + int(rule.get("seqDelta", 0))
        answer = struct.pack(">QBB", sequence, int(rule.get("status", 0)),
                             int(rule.get("gesture", 1))) + b"\0" * int(rule.get("extra", 0))
        sealed = seal_envelope(CLIPBOARD, keys, answer)
        if rule.get("badSeal"):
            sealed = sealed[:-1] + bytes([sealed[-1] ^ 1])
        self.reply(tls, int(rule.get("http", 200)), sealed)
        return True

    def take_camera_rule(self, op):
        for key in (str(op), "*"):
            rules = self.camera_rules.get(key)
            if rules:
                rule = rules[0]
                if "times" in rule:
                    rule["times"] -= 1
                    if rule["times"] <= 0:
                        rules.pop(0)
                return dict(rule)
        return {}

    def camera(self, tls, body, headers, number):
        with self.lock:
            keys = self.camera_keys
        plaintext = open_envelope(CAMERA, keys, body) if keys else None
        with self.lock:
            entry = {"channel": "camera", "conn": number, "size": len(body)}
            if plaintext is None or len(plaintext) < 9:
                entry["error"] = "open"
                self.record(entry)
                rule = {}
            else:
                entry["seq"] = struct.unpack(">Q", plaintext[:8])[0]
                entry["op"] = plaintext[8]
                entry["length"] = len(plaintext) - 9
                entry["payload"] = plaintext[9:]
                self.record(entry)
                rule = self.take_camera_rule(entry["op"])
            generation = self.release_generation
            if rule.get("hold"):
                while self.release_generation == generation:
                    self.released.wait()
        if "error" in entry:
            self.reply(tls, 400, b"")
            return False
        if rule.get("delayMs"):
            time.sleep(rule["delayMs"] / 1000.0)
        sequence = entry["seq"] + int(rule.get("seqDelta", 0))
        answer = struct.pack(">QB", sequence, int(rule.get("status", 0)))
        answer += b"\0" * int(rule.get("extra", 0))
        ack = seal_envelope(CAMERA, keys, answer)
        close_header = b"Connection: close\r\n" if rule.get("close") else b""
        if "raw" in rule:
            for i, chunk in enumerate(rule["raw"]):
                if i and rule.get("chunkDelayMs"):
                    time.sleep(rule["chunkDelayMs"] / 1000.0)
                tls.sendall(chunk.encode("latin-1").replace(b"{ack}", ack))
            return not rule.get("close", False)
        if int(rule.get("http", 200)) == 429:
            self.reply(tls, 429, b"", close_header)
        else:
            self.reply(tls, 200, ack, close_header)
        return not rule.get("close", False)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--labels", nargs=4, required=True)
    parser.add_argument("--client-cert")
    parser.add_argument("--rsa", action="store_true")
    args = parser.parse_args()
    host = Host([label.encode() for label in args.labels], args.client_cert, args.rsa)
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(64)
    threading.Thread(target=host.serve, args=(listener,), daemon=True).start()
    print(json.dumps({"ready": True, "port": listener.getsockname()[1],
                      "certificate": host.pems["pinned"], "impostor": host.pems["impostor"],
                      "certificateFile": os.path.join(host.folder, "pinned.crt"),
                      "keyFile": os.path.join(host.folder, "pinned.key")}),
          flush=True)
    for line in sys.stdin:
        line = line.strip()
        if not line:
            continue
        try:
            answer = host.command(json.loads(line))
        except Exception as error:  # a malformed command is the test's fault: say so
            answer = {"ok": False, "error": str(error)}
        print(json.dumps(answer), flush=True)
    os._exit(0)


if __name__ == "__main__":
    main()
