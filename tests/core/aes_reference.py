#!/usr/bin/python3
"""Independent AES-128 reference for the protocol core's message encryption tests.

Usage: aes_reference.py MODE KEY IV DATA (all hex, DATA may be "-" for empty)
MODE gcm: prints ciphertext and tag as "CT TAG" (a 16-byte tag; "-" for an empty ciphertext).
MODE cbc-pkcs7: CBC with PKCS#7 padding. MODE cbc-raw: CBC without padding.
"""
import sys

from cryptography.hazmat.primitives import padding
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes
from cryptography.hazmat.primitives.ciphers.aead import AESGCM


def unhex(text):
    return b"" if text == "-" else bytes.fromhex(text)


def main():
    mode, key, iv, data = sys.argv[1], unhex(sys.argv[2]), unhex(sys.argv[3]), unhex(sys.argv[4])
    if mode == "gcm":
        sealed = AESGCM(key).encrypt(iv, data, None)
        ct, tag = sealed[:-16], sealed[-16:]
        print((ct.hex() or "-") + " " + tag.hex())
        return
    if mode == "cbc-pkcs7":
        padder = padding.PKCS7(128).padder()
        data = padder.update(data) + padder.finalize()
    elif mode != "cbc-raw":
        sys.exit("unknown mode " + mode)
    encryptor = Cipher(algorithms.AES(key), modes.CBC(iv)).encryptor()
    print((encryptor.update(data) + encryptor.finalize()).hex())


if __name__ == "__main__":
    main()
