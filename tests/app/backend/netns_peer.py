#!/usr/bin/python3
"""Peer side of the network-namespace tests, run inside the peer namespace.

capture IFACE      print "ready", then record every UDP datagram arriving on IFACE until one
                   with the payload "stop" arrives on port 9999; print them as one JSON line.
listen ADDR PORT   accept (and close) TCP connections on ADDR:PORT; print "ready" first.
"""
import json
import socket
import struct
import sys

ETH_P_ALL = 0x0003


def capture(iface):
    s = socket.socket(socket.AF_PACKET, socket.SOCK_RAW, socket.ntohs(ETH_P_ALL))
    s.bind((iface, 0))
    print("ready", flush=True)
    seen = []
    while True:
        frame, addr = s.recvfrom(65535)
        if addr[2] == socket.PACKET_OUTGOING:
            continue
        eth_type = struct.unpack("!H", frame[12:14])[0]
        if eth_type == 0x0800:
            ihl = (frame[14] & 0x0F) * 4
            proto = frame[23]
            dst = socket.inet_ntop(socket.AF_INET, frame[30:34])
            l4 = 14 + ihl
        elif eth_type == 0x86DD:
            proto = frame[20]
            dst = socket.inet_ntop(socket.AF_INET6, frame[38:54])
            l4 = 54
        else:
            continue
        if proto != 17:
            continue
        _, dport, ulen = struct.unpack("!HHH", frame[l4:l4 + 6])
        payload = frame[l4 + 8:l4 + ulen]
        if dport == 9999 and payload == b"stop":
            break
        seen.append({"dst": dst, "port": dport, "payload": payload.hex()})
    print(json.dumps(seen), flush=True)


def listen(address, port):
    family = socket.AF_INET6 if ":" in address else socket.AF_INET
    s = socket.socket(family, socket.SOCK_STREAM)
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.bind((address, port))
    s.listen(16)
    print("ready", flush=True)
    while True:
        c, _ = s.accept()
        c.close()


if __name__ == "__main__":
    if sys.argv[1] == "capture":
        capture(sys.argv[2])
    elif sys.argv[1] == "listen":
        listen(sys.argv[2], int(sys.argv[3]))
