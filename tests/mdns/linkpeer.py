#!/usr/bin/python3
"""Another machine on the test's link, for the multicast DNS tests.

Runs in a network namespace of its own (started under "unshare -n"); the test moves the far end
of a veth pair into it once it has printed "started" (by then it is in its namespace). Once
that interface appears it is given on-link addresses, and the
loopback interface gets addresses of a network beyond a router, so that the test can send from
either. Prints "ready", then reads one command per line:

  send SOURCE DESTINATION HEX   one UDP datagram from SOURCE port 5353 to DESTINATION port 5353
                                (a multicast destination leaves through the link)

and prints "sent" after each. End of input ends it.
"""
import ipaddress
import os
import socket
import struct
import subprocess
import sys
import time

# The one deadline of the suite (tests/support/deadline.py), imported from the checkout without
# writing a bytecode cache there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../support"))
import deadline  # noqa: E402

PORT = 5353


def ip(*args):
    subprocess.run(["ip", *args], check=True)


def wait_for_interface(name, timeout=deadline.seconds()):
    # /sys shows the namespace it was mounted in; the name lookup asks our own.
    deadline = time.monotonic() + timeout
    while True:
        try:
            return socket.if_nametoindex(name)
        except OSError:
            if time.monotonic() > deadline:
                sys.exit(f"interface {name} never appeared")
            time.sleep(0.02)


def set_up(link, on_link, beyond):
    wait_for_interface(link)
    # Addresses are usable at once, without duplicate address detection.
    for conf in ("all", "default", link):
        with open(f"/proc/sys/net/ipv6/conf/{conf}/accept_dad", "w") as f:
            f.write("0\n")
    ip("link", "set", "lo", "up")
    for address in on_link:
        ip("addr", "add", address, "dev", link, *(["nodad"] if ":" in address else []))
    for address in beyond:
        ip("addr", "add", address, "dev", "lo")
    ip("link", "set", link, "up")


def send(link, source, destination, payload):
    family = socket.AF_INET6 if ":" in source else socket.AF_INET
    s = socket.socket(family, socket.SOCK_DGRAM)
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    index = socket.if_nametoindex(link)
    scope = index if ipaddress.ip_address(source).is_link_local else 0
    s.bind((source, PORT, 0, scope) if family == socket.AF_INET6 else (source, PORT))
    target = ipaddress.ip_address(destination)
    if target.is_multicast:
        if family == socket.AF_INET6:
            s.setsockopt(socket.IPPROTO_IPV6, socket.IPV6_MULTICAST_IF, index)
            s.setsockopt(socket.IPPROTO_IPV6, socket.IPV6_MULTICAST_HOPS, 255)
        else:
            s.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_IF, struct.pack("4s4si", bytes(4), bytes(4), index))
            s.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_TTL, 255)
    address = (destination, PORT, 0, index if target.is_multicast or target.is_link_local else 0) \
        if family == socket.AF_INET6 else (destination, PORT)
    s.sendto(payload, address)
    s.close()


def main():
    print("started", flush=True)
    link = sys.argv[1]
    on_link = [a for a in sys.argv[2].split(",") if a]
    beyond = [a for a in sys.argv[3].split(",") if a]
    set_up(link, on_link, beyond)
    print("ready", flush=True)
    for line in sys.stdin:
        words = line.split()
        if len(words) == 4 and words[0] == "send":
            send(link, words[1], words[2], bytes.fromhex(words[3]))
            print("sent", flush=True)


if __name__ == "__main__":
    main()
