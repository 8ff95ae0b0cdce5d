#!/usr/bin/python3
"""Takes every client slot of the X server on DISPLAY but the number given,
prints how many it holds, and holds them until it ends."""
import os
import signal
import socket
import sys

free = int(sys.argv[1])
display = os.environ["DISPLAY"].lstrip(":").split(".")[0]
# A connection request in the byte order "l": protocol 11.0, no
# authorisation; the server's answer begins with 1 where it takes the client.
REQUEST = b"l\0\x0b\0\0\0\0\0\0\0\0\0"
held = []
while True:
    client = socket.socket(socket.AF_UNIX)
    client.connect(f"/tmp/.X11-unix/X{display}")
    client.sendall(REQUEST)
    answer = client.recv(8)
    if not answer or answer[0] != 1:
        client.close()
        break
    held.append(client)
for client in held[len(held) - free:]:
    client.close()
print(len(held) - free, flush=True)
signal.pause()
