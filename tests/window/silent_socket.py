#!/usr/bin/python3
"""A server that takes every connection and never says a word, as a hung session bus or X server
does. Usage: silent_socket.py unix PATH, which prints "ready" once it listens on PATH, or
silent_socket.py x11, which listens on the TCP port of a free display on 127.0.0.1 and prints its
number; then a line "connected" for each connection it takes. It runs until it is killed."""
import socket
import sys

if sys.argv[1] == 'unix':
    server = socket.socket(socket.AF_UNIX)
    server.bind(sys.argv[2])
    shown = 'ready'
else:
    server = socket.socket()
    for display in range(100, 1000):
        try:
            server.bind(('127.0.0.1', 6000 + display))
            break
        except OSError:
            continue
    else:
        sys.exit('no free display number')
    shown = str(display)
server.listen(16)
print(shown, flush=True)
connections = []
while True:
    connections.append(server.accept()[0])
    print('connected', flush=True)
