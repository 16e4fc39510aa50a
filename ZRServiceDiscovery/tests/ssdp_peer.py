#!/usr/bin/env python3
"""Plays any number of receivers for the SSDP search tests, in a process of
its own. It listens on the group and port, reports every search it hears,
and sends what the test scripts: answers to each search, and notices.

Commands, one JSON object a line on standard input:
  {"cmd": "answer", "datagrams": [text, ...], "searches": n, "delay": s}
      answer each of the next n searches (all when n is absent) by unicast
      to the searcher with these datagrams, in order, s seconds after the
      search (0 when absent); replaces the earlier answers
  {"cmd": "send", "datagrams": [text, ...], "to": "ip:port", "from": "ip"}
      send these now (to the group when "to" is absent), from the address
      "from" when given
  {"cmd": "quit"}
Events on standard output, one a line:
  ready
  search <monotonic seconds> <the search's bytes, JSON-quoted>
  done            (after each command)
"""
import argparse
import json
import select
import socket
import struct
import sys
import time


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--group", default="239.255.255.150")
    parser.add_argument("--port", type=int, default=1990)
    parser.add_argument("--interface", default="127.0.0.1")
    args = parser.parse_args()

    listener = socket.socket(socket.AF_INET, socket.SOCK_DGRAM, socket.IPPROTO_UDP)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind((args.group, args.port))
    membership = struct.pack("4s4s", socket.inet_aton(args.group),
                             socket.inet_aton(args.interface))
    listener.setsockopt(socket.IPPROTO_IP, socket.IP_ADD_MEMBERSHIP, membership)

    senders = {}

    def sender(source):
        if source not in senders:
            s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM, socket.IPPROTO_UDP)
            s.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_IF,
                         socket.inet_aton(args.interface))
            s.bind((source, 0))
            senders[source] = s
        return senders[source]

    answers = []
    answers_left = None
    answer_delay = 0.0
    out = sys.stdout
    out.write("ready\n")
    out.flush()
    commands = sys.stdin.buffer
    pending = b""
    while True:
        readable, _, _ = select.select([listener, commands], [], [])
        if listener in readable:
            data, searcher = listener.recvfrom(65536)
            if data.startswith(b"M-SEARCH"):
                out.write("search %.6f %s\n" % (time.monotonic(),
                                                json.dumps(data.decode("latin-1"))))
                out.flush()
                if answers and answers_left != 0:
                    time.sleep(answer_delay)
                    for datagram in answers:
                        sender(args.interface).sendto(datagram, searcher)
                    if answers_left is not None:
                        answers_left -= 1
        if commands in readable:
            chunk = commands.read1(65536)
            if not chunk:
                return
            pending += chunk
            while b"\n" in pending:
                line, pending = pending.split(b"\n", 1)
                command = json.loads(line)
                datagrams = [d.encode("latin-1") for d in command.get("datagrams", [])]
                if command["cmd"] == "quit":
                    return
                if command["cmd"] == "answer":
                    answers = datagrams
                    answers_left = command.get("searches")
                    answer_delay = command.get("delay", 0.0)
                elif command["cmd"] == "send":
                    to = command.get("to")
                    if to:
                        host, port = to.rsplit(":", 1)
                        target = (host, int(port))
                    else:
                        target = (args.group, args.port)
                    s = sender(command.get("from", args.interface))
                    for datagram in datagrams:
                        s.sendto(datagram, target)
                out.write("done\n")
                out.flush()


if __name__ == "__main__":
    main()
