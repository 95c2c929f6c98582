#!/usr/bin/python3
"""Announces one service with python3-zeroconf for the discovery tests.

Prints "ready" once the service is registered and "addresses" once its addresses are out.
Reads commands from stdin: "unregister" sends the goodbye (then prints "unregistered"),
"register" announces the service again ("registered"), "publish" sends held-back addresses at
once; end of input closes.
"""
import argparse
import socket
import sys
import threading
import time

import ifaddr
from zeroconf import EventLoopBlocked, InterfaceChoice, IPVersion, ServiceInfo, Zeroconf


def say(line):
    print(line, flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--type", default="_nvstream._tcp.local.")
    parser.add_argument("--name", default="Test PC")
    parser.add_argument("--host", default="testpc.local.")
    parser.add_argument("--port", type=int, default=47989)
    parser.add_argument("--address", action="append", default=[])
    parser.add_argument("--withhold", type=float, default=0.0,
                        help="seconds to answer without any address records")
    parser.add_argument("--hold-addresses", action="store_true",
                        help="answer without any address records until told to publish")
    parser.add_argument("--ip-version", choices=["all", "v4", "v6"], default="all")
    parser.add_argument("--also-type", default=None,
                        help="a second service type announced by the same host")
    parser.add_argument("--interface", default=None,
                        help="announce on this network interface only (default: all)")
    args = parser.parse_args()

    version = {"all": IPVersion.All, "v4": IPVersion.V4Only, "v6": IPVersion.V6Only}[args.ip_version]
    interfaces = InterfaceChoice.All
    if args.interface:
        interfaces = []
        if version != IPVersion.V6Only:
            for adapter in ifaddr.get_adapters():
                if adapter.nice_name == args.interface:
                    interfaces += [ip.ip for ip in adapter.ips if isinstance(ip.ip, str)]
        if version != IPVersion.V4Only:
            interfaces.append(socket.if_nametoindex(args.interface))
    zc = Zeroconf(interfaces=interfaces, ip_version=version)

    def run(call, *call_args):
        # On a loaded machine zeroconf gives up waiting for its own event loop while the work
        # goes on there (its announcements are already out); waiting longer changes nothing.
        try:
            call(*call_args)
        except EventLoopBlocked:
            pass

    def info(service_type, addresses):
        return ServiceInfo(service_type, f"{args.name}.{service_type}", port=args.port,
                           properties={"source": "test"}, server=args.host,
                           parsed_addresses=addresses)

    holding = args.withhold > 0 or args.hold_addresses
    lock = threading.Lock()
    state = {"info": info(args.type, [] if holding else args.address), "registered": True,
             "published": not holding, "closed": False}

    def publish():
        with lock:
            if state["published"] or state["closed"]:
                return
            state["published"] = True
            state["info"] = info(args.type, args.address)
            if state["registered"]:
                run(zc.update_service, state["info"])
        say("addresses")

    run(zc.register_service, state["info"])
    if args.also_type:
        run(zc.register_service, ServiceInfo(args.also_type, f"{args.name}.{args.also_type}", port=8080,
                                        server="other.local.", parsed_addresses=["192.168.1.99"]))
    say("ready")
    if not holding:
        say("addresses")
    elif not args.hold_addresses:
        timer = threading.Timer(args.withhold, publish)
        timer.daemon = True
        timer.start()

    for line in sys.stdin:
        command = line.strip()
        if command == "unregister":
            with lock:
                run(zc.unregister_service, state["info"])
                state["registered"] = False
            say("unregistered")
        elif command == "register":
            with lock:
                run(zc.register_service, state["info"])
                state["registered"] = True
            say("registered")
        elif command == "publish":
            publish()
    with lock:
        state["closed"] = True
        zc.close()


if __name__ == "__main__":
    main()
