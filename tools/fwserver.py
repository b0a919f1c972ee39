#!/usr/bin/env python3
"""Loopback firmware server for the tests and the demo.

Serves the files of one folder over HTTP on 127.0.0.1 (Python 3 standard
library only). Paths outside the folder, folders and names starting with a dot
answer 404, like any missing file.

Usage
  fwserver.py --root DIR [--port N] [--port-file FILE] [--rules FILE]
              [--log FILE] [--max-lifetime SECONDS]
      Serves until SIGTERM or SIGINT (exit status 0) or until the lifetime
      ends. The port (a free one unless --port is given) is printed on the
      first line of stdout and, with --port-file, written to FILE (replaced
      atomically, so a reader never sees half a number).

  fwserver.py --root DIR [options] --exec COMMAND [ARGS...]
      Starts the server, runs COMMAND with these variables added to its
      environment, stops the server when COMMAND ends and exits with
      COMMAND's status. This is how CTest runs a download test: every test
      gets its own server on its own free port, and nothing is left running.
        VELACOR_FWSERVER_PORT      the port
        VELACOR_FWSERVER_URL       http://127.0.0.1:PORT/
        VELACOR_FWSERVER_ROOT      DIR as an absolute host path
        VELACOR_FWSERVER_ROOT_WIN  the same folder as Wine shows it (Z:\\...)
      Wine passes the environment on to the Windows program.

Misbehaviour on request
  Rules come from --rules FILE, else from DIR/.fwserver-rules.json when it
  exists; the file is read again for every request, so a test may change it
  while the server runs. It is a JSON object mapping a request path (exact,
  or a prefix when the key ends in "*") to a rule:
    {"/lists/Firmware": {"status": 404},
     "/img/big.img":    {"drop_after": 1000},
     "/slow/*":         {"delay_ms": 3000},
     "/err":            {"status": 500, "body": "<html>oops</html>"}}
  Fields of a rule:
    status       HTTP status to answer (default 200 for a file, 404 if missing)
    body         text sent instead of the file's bytes (UTF-8)
    delay_ms     pause before the answer's headers
    stall_ms     pause after the headers, before the body
    hold_until   a file name under DIR: the answer waits until that file
                 exists (at most the longest pause of a rule), so a test can
                 keep a request pending for exactly as long as it needs
    drop_after   announce the full Content-Length but close the connection
                 after this many body bytes
    reset_after  the same, but the connection is reset (TCP RST) instead of
                 closed
    no_length    1: send no Content-Length; the end of the connection ends
                 the body
    chunked      1: send the body with Transfer-Encoding: chunked (HTTP/1.1)
                 in chunks of up to 1000 bytes; with drop_after the connection
                 ends in the middle of a chunk
    redirect     answer this 3xx status with a Location header naming the
                 rest of the path (a redirect to the real file)
    redirect_loop  answer this 3xx status with a Location header naming the
                 request itself, so a client that follows it never ends
  The same can be asked for in the address itself, no rules file needed:
    /_delay/MS/rest-of-path     delay_ms = MS
    /_stall/MS/rest-of-path     stall_ms = MS
    /_drop/N/rest-of-path       drop_after = N
    /_reset/N/rest-of-path      reset_after = N
    /_status/CODE/rest-of-path  status = CODE
    /_nolength/1/rest-of-path   no_length = 1
    /_chunked/1/rest-of-path    chunked = 1
    /_redirect/CODE/rest-of-path      redirect = CODE (Location: /rest-of-path)
    /_redirectloop/CODE/rest-of-path  redirect_loop = CODE (Location: the request)
  Prefixes may be combined (/_delay/500/_drop/10/a.img).

Log
  With --log FILE every request appends one line "METHOD PATH STATUS SENT"
  (flushed at once), so a test can check what the program asked for.
"""

import argparse
import json
import os
import posixpath
import signal
import socket
import struct
import subprocess
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

PREFIX_FIELDS = {"_delay": "delay_ms", "_stall": "stall_ms", "_drop": "drop_after", "_status": "status",
                 "_reset": "reset_after", "_nolength": "no_length", "_chunked": "chunked",
                 "_redirect": "redirect", "_redirectloop": "redirect_loop"}
CHUNK_SIZE = 1000  # bytes per chunk of a chunked answer
MAX_BODY_LIMIT = 1 << 40
MAX_RULE_PAUSE_MS = 600000  # a rule never holds a connection longer than this


def load_rules(path):
    """The rules file as a dict; an absent or broken file means no rules."""
    if not path or not os.path.isfile(path):
        return {}
    try:
        with open(path, encoding="utf-8") as f:
            rules = json.load(f)
        return rules if isinstance(rules, dict) else {}
    except (OSError, ValueError):
        return {}


def rule_for(rules, path):
    """Exact key first, then the longest matching "prefix*" key."""
    rule = rules.get(path)
    if isinstance(rule, dict):
        return dict(rule)
    best = None
    for key, value in rules.items():
        if key.endswith("*") and path.startswith(key[:-1]) and isinstance(value, dict):
            if best is None or len(key) > len(best[0]):
                best = (key, value)
    return dict(best[1]) if best else {}


def strip_prefixes(path, rule):
    """Takes /_delay/MS/... style prefixes off the path into the rule."""
    while True:
        parts = path.split("/", 3)
        if len(parts) < 4 or parts[1] not in PREFIX_FIELDS:
            return path
        try:
            rule[PREFIX_FIELDS[parts[1]]] = int(parts[2])
        except ValueError:
            return path
        path = "/" + parts[3]


def int_field(rule, name, default=0, low=0, high=MAX_RULE_PAUSE_MS):
    try:
        return max(low, min(int(rule.get(name, default)), high))
    except (TypeError, ValueError):
        return default


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"
    server_version = "fwserver/1"

    def log_message(self, fmt, *args):  # quiet on stderr; see --log
        pass

    def finish(self):
        try:
            super().finish()
        except OSError:  # a connection this handler reset on purpose
            pass

    def do_GET(self):
        self.answer(send_body=True)

    def do_HEAD(self):
        self.answer(send_body=False)

    def local_file(self, path):
        """The served file for path, or None (missing, folder, dot name, outside the root)."""
        parts = [p for p in posixpath.normpath(path).split("/") if p]
        if any(p.startswith(".") for p in parts):
            return None
        root = self.server.root
        full = os.path.realpath(os.path.join(root, *parts))
        if not (full == root or full.startswith(root + os.sep)) or not os.path.isfile(full):
            return None
        return full

    def hold_until(self, name):
        """Waits until the file name under the root exists, or the longest pause has passed."""
        root = self.server.root
        marker = os.path.realpath(os.path.join(root, name))
        if not marker.startswith(root + os.sep):
            return
        end = time.monotonic() + MAX_RULE_PAUSE_MS / 1000.0
        while not os.path.exists(marker) and time.monotonic() < end:
            time.sleep(0.02)

    def answer(self, send_body):
        raw_path = urllib.parse.urlsplit(self.path).path
        path = urllib.parse.unquote(raw_path)
        rule = rule_for(load_rules(self.server.rules_path), path)
        path = strip_prefixes(path, rule)
        rule.update({k: v for k, v in rule_for(load_rules(self.server.rules_path), path).items() if k not in rule})

        time.sleep(int_field(rule, "delay_ms") / 1000.0)
        if "hold_until" in rule:
            self.hold_until(str(rule["hold_until"]))
        headers = []
        status = 200
        if "redirect" in rule or "redirect_loop" in rule:
            loop = "redirect_loop" in rule
            status = int_field(rule, "redirect_loop" if loop else "redirect", 302, 300, 399)
            headers.append(("Location", raw_path if loop else urllib.parse.quote(path)))
            body = b"<html><body>moved</body></html>"
        elif "body" in rule:
            body = str(rule["body"]).encode("utf-8")
        else:
            full = self.local_file(path)
            if full is None:
                status = 404
                body = b"<html><body><h1>404 Not Found</h1></body></html>"
            else:
                with open(full, "rb") as f:
                    body = f.read()
        if "status" in rule:
            status = int_field(rule, "status", status, 100, 599)

        sent = 0
        try:
            sent = self.send_answer(status, headers, body, rule, send_body)
        except (BrokenPipeError, ConnectionResetError):
            pass
        self.server.log(f"{self.command} {raw_path} {status} {sent}")

    def send_answer(self, status, headers, body, rule, send_body):
        """Sends the answer as the rule asks; returns the body bytes sent."""
        chunked = int_field(rule, "chunked") != 0
        if chunked:
            self.protocol_version = "HTTP/1.1"  # chunked transfer needs HTTP/1.1
        self.send_response(status)
        self.send_header("Content-Type", "application/octet-stream")
        for name, value in headers:
            self.send_header(name, value)
        if chunked:
            self.send_header("Transfer-Encoding", "chunked")
        elif int_field(rule, "no_length") == 0:
            self.send_header("Content-Length", str(len(body)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.flush()
        time.sleep(int_field(rule, "stall_ms") / 1000.0)
        if not send_body:
            return 0
        limit = len(body)
        for cut in ("drop_after", "reset_after"):
            if cut in rule:
                limit = min(limit, int_field(rule, cut, 0, 0, MAX_BODY_LIMIT))
        wire = self.chunked_wire(body, limit) if chunked else body[:limit]
        self.wfile.write(wire)
        self.wfile.flush()
        if "reset_after" in rule and limit < len(body):
            self.reset_connection()
        elif limit < len(body):
            self.drop_connection()
        return limit

    @staticmethod
    def chunked_wire(body, limit):
        """The chunked encoding of body, cut after limit body bytes (mid-chunk when limit falls inside one)."""
        wire = bytearray()
        for start in range(0, len(body), CHUNK_SIZE):
            chunk = body[start:start + CHUNK_SIZE]
            wire += b"%x\r\n" % len(chunk)
            if start + len(chunk) > limit:
                wire += chunk[:max(0, limit - start)]
                return bytes(wire)
            wire += chunk + b"\r\n"
        if limit < len(body):
            return bytes(wire)
        return bytes(wire + b"0\r\n\r\n")

    def reset_connection(self):
        """Resets the connection (RST) instead of closing it in order."""
        self.close_connection = True
        try:
            self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            self.connection.close()
        except OSError:
            pass

    def drop_connection(self):
        """Ends the connection at once, without the rest of the announced body."""
        self.close_connection = True
        try:
            self.connection.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


class Server(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, port, root, rules_path, log_path):
        super().__init__(("127.0.0.1", port), Handler)
        self.root = os.path.realpath(root)
        self.rules_path = rules_path or os.path.join(self.root, ".fwserver-rules.json")
        self.log_path = log_path
        self.log_lock = threading.Lock()

    def log(self, line):
        if not self.log_path:
            return
        with self.log_lock, open(self.log_path, "a", encoding="utf-8") as f:
            f.write(line + "\n")


def write_port_file(path, port):
    temp = f"{path}.{os.getpid()}.tmp"
    with open(temp, "w", encoding="ascii") as f:
        f.write(f"{port}\n")
    os.replace(temp, path)


def run_command(command, server, root):
    port = server.server_address[1]
    env = dict(os.environ)
    env["VELACOR_FWSERVER_PORT"] = str(port)
    env["VELACOR_FWSERVER_URL"] = f"http://127.0.0.1:{port}/"
    env["VELACOR_FWSERVER_ROOT"] = root
    env["VELACOR_FWSERVER_ROOT_WIN"] = "Z:" + root.replace("/", "\\")
    child = subprocess.Popen(command, env=env)

    def forward(signum, _frame):
        child.send_signal(signum)

    signal.signal(signal.SIGTERM, forward)
    signal.signal(signal.SIGINT, forward)
    return child.wait()


def main():
    parser = argparse.ArgumentParser(description="Loopback firmware server (see the header of this file).")
    parser.add_argument("--root", required=True, help="folder to serve")
    parser.add_argument("--port", type=int, default=0, help="port (default: a free one)")
    parser.add_argument("--port-file", help="file that receives the port")
    parser.add_argument("--rules", help="rules file (default: ROOT/.fwserver-rules.json)")
    parser.add_argument("--log", help="file that receives one line per request")
    parser.add_argument("--max-lifetime", type=float, default=0, help="stop after this many seconds (0: never)")
    parser.add_argument("--exec", dest="command", nargs=argparse.REMAINDER, help="command to run against the server")
    args = parser.parse_args()

    root = os.path.realpath(args.root)
    if not os.path.isdir(root):
        print(f"fwserver: no such folder: {root}", file=sys.stderr)
        return 2
    server = Server(args.port, root, args.rules, args.log)
    port = server.server_address[1]
    if args.port_file:
        write_port_file(args.port_file, port)
    thread = threading.Thread(target=server.serve_forever, kwargs={"poll_interval": 0.1}, daemon=True)
    thread.start()

    if args.command:
        status = run_command(args.command, server, root)
        server.shutdown()
        server.server_close()
        return status if status >= 0 else 128 - status

    print(port, flush=True)
    stop = threading.Event()
    signal.signal(signal.SIGTERM, lambda *_: stop.set())
    signal.signal(signal.SIGINT, lambda *_: stop.set())
    deadline = time.monotonic() + args.max_lifetime if args.max_lifetime > 0 else None
    while not stop.wait(0.2):
        if deadline is not None and time.monotonic() >= deadline:
            break
    server.shutdown()
    server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
