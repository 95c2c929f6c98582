#!/usr/bin/python3
"""Announces one service with python3-zeroconf for the discovery tests.

Prints "ready" once the service is registered and "addresses" once its addresses are out.
Reads commands from stdin: "unregister" sends the goodbye; end of input closes.
"""
import argparse
import socket
import sys
import threading
import time

import ifaddr
from zeroconf import InterfaceChoice, IPVersion, ServiceInfo, Zeroconf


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

    def info(service_type, addresses):
        return ServiceInfo(service_type, f"{args.name}.{service_type}", port=args.port,
                           properties={"source": "test"}, server=args.host,
                           parsed_addresses=addresses)

    first = [] if args.withhold > 0 else args.address
    main_info = info(args.type, first)
    zc.register_service(main_info)
    if args.also_type:
        zc.register_service(ServiceInfo(args.also_type, f"{args.name}.{args.also_type}", port=8080,
                                        server="other.local.", parsed_addresses=["192.168.1.99"]))
    say("ready")
    if args.withhold > 0:
        time.sleep(args.withhold)
        main_info = info(args.type, args.address)
        zc.update_service(main_info)
    say("addresses")

    for line in sys.stdin:
        if line.strip() == "unregister":
            zc.unregister_service(main_info)
            say("unregistered")
    zc.close()


if __name__ == "__main__":
    main()
