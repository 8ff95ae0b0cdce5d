#!/usr/bin/env python3
"""A server that takes every connection and never answers, as a stopped X
server, compositor or bus daemon does: the connections wait in the socket's
backlog, never accepted, never read. Prints where it listens once it does,
then waits until it is killed.

    silent_listener.py unix <path>   prints the path
    silent_listener.py x11           prints an X display on 127.0.0.1 (TCP port 6000 + n)
"""
import socket
import sys
import time


def listen_x11():
    for display in range(100, 1000):
        server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        try:
            server.bind(("127.0.0.1", 6000 + display))
        except OSError:
            server.close()
            continue
        return server, f"127.0.0.1:{display}"
    sys.exit("no free TCP port for an X display")


def main():
    if sys.argv[1] == "x11":
        server, where = listen_x11()
    else:
        server, where = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM), sys.argv[2]
        server.bind(where)
    server.listen(16)
    print(where, flush=True)
    while True:
        time.sleep(3600)


if __name__ == "__main__":
    main()
