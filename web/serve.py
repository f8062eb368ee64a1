#!/usr/bin/env python3
"""make web-serve: serves build-web/ on 127.0.0.1 (or the address given with --bind, for a phone on
the same network) with the types and headers the page needs, and prints the address."""
import argparse
import functools
import http.server
import socket
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream"}

    def end_headers(self):
        # A new build must not meet an old .wasm from the browser's cache.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--dir", default="build-web")
    parser.add_argument("--bind", default="127.0.0.1", help="address to listen on (default: this machine only)")
    parser.add_argument("--port", type=int, default=8031)
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()
    handler = functools.partial(PageHandler, directory=args.dir)
    try:
        server = http.server.ThreadingHTTPServer((args.bind, args.port), handler)
    except OSError as error:
        sys.exit(f"web-serve: cannot listen on {args.bind}:{args.port}: {error}")
    server.verbose = args.verbose
    host = args.bind
    if host in ("0.0.0.0", ""):
        host = socket.gethostbyname(socket.gethostname())
    print(f"Sinkhole is served at http://{host}:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
