"""A nameserver that never answers: logs the name and type of every query it
receives, one line each ("silent.dns.test 1"), and drops it.

Usage: silent_listener.py ADDRESS PORT LOG"""

import socket
import sys


def question(packet):
    labels, at = [], 12
    while at < len(packet) and packet[at] != 0:
        length = packet[at]
        labels.append(packet[at + 1 : at + 1 + length].decode("latin-1"))
        at += 1 + length
    qtype = int.from_bytes(packet[at + 1 : at + 3], "big")
    return ".".join(labels), qtype


def main():
    address, port, log_path = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    listener = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    listener.bind((address, port))
    with open(log_path, "a", buffering=1) as log:
        while True:
            packet, _ = listener.recvfrom(65535)
            name, qtype = question(packet)
            log.write(f"{name} {qtype}\n")


main()
