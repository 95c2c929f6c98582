#!/usr/bin/python3
"""An independent reader and writer of credential record files (python3-cryptography).

  record_codec.py open PASSWORD FILE        prints the decrypted payload
  record_codec.py seal PASSWORD FILE JSON   writes JSON as a record

Layout: b"RPO1", salt (16), nonce (12), tag (16), AES-256-GCM ciphertext; key from
PBKDF2-HMAC-SHA256 over the password, 200000 iterations, 32 bytes.
"""
import os
import sys

from cryptography.hazmat.primitives import hashes
from cryptography.hazmat.primitives.ciphers.aead import AESGCM
from cryptography.hazmat.primitives.kdf.pbkdf2 import PBKDF2HMAC

MAGIC = b"RPO1"


def key(password, salt):
    kdf = PBKDF2HMAC(algorithm=hashes.SHA256(), length=32, salt=salt, iterations=200000)
    return kdf.derive(password.encode("utf-8"))


def open_record(password, path):
    data = open(path, "rb").read()
    if len(data) <= 48 or data[:4] != MAGIC:
        raise SystemExit("not a record")
    salt, nonce, tag, cipher = data[4:20], data[20:32], data[32:48], data[48:]
    # AESGCM takes the tag after the ciphertext.
    sys.stdout.write(AESGCM(key(password, salt)).decrypt(nonce, cipher + tag, None).decode("utf-8"))


def seal_record(password, path, payload):
    salt, nonce = os.urandom(16), os.urandom(12)
    sealed = AESGCM(key(password, salt)).encrypt(nonce, payload.encode("utf-8"), None)
    with open(path, "wb") as f:
        f.write(MAGIC + salt + nonce + sealed[-16:] + sealed[:-16])


if __name__ == "__main__":
    if sys.argv[1] == "open":
        open_record(sys.argv[2], sys.argv[3])
    else:
        seal_record(sys.argv[2], sys.argv[3], sys.argv[4])
