#!/usr/bin/env python3
"""A scripted HTTPS stand-in for the update gateway, on 127.0.0.1.

Each request is recorded as one JSON line (request line, headers in order,
body as text) in --record, and answered from --answer, a JSON file read
anew at every request: {"code": 200, "body": "...", "gzip": false,
"location": null}. The chosen port is written to --port-file.
"""
import argparse
import gzip
import hashlib
import http.server
import json
import ssl
import threading


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--answer", required=True)
    parser.add_argument("--record", required=True)
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--secret", default="")
    args = parser.parse_args()
    lock = threading.Lock()

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *_):
            pass

        def handle_any(self):
            length = int(self.headers.get("Content-Length") or 0)
            body = self.rfile.read(length) if length else b""
            text = body.decode("utf-8", "replace")
            stripped = text.replace('"', "").replace(" ", "").replace("\n", "")
            signed = ("body" + stripped + "methodgetUpdateData" + "moduleifp-ota-platform" +
                      "rpcTypedubbo" + "timestamp" + (self.headers.get("timestamp") or "") +
                      args.secret)
            expected = hashlib.md5(signed.encode("utf-8")).hexdigest().upper()
            with lock:
                with open(args.record, "a", encoding="utf-8") as out:
                    out.write(json.dumps({
                        "requestline": self.requestline,
                        "headers": [[k, v] for k, v in self.headers.items()],
                        "body": text,
                        "sign_ok": self.headers.get("sign") == expected,
                    }) + "\n")
            with open(args.answer, encoding="utf-8") as f:
                answer = json.load(f)
            data = answer.get("body", "").encode("utf-8")
            self.send_response(answer.get("code", 200))
            if answer.get("location"):
                self.send_header("Location", answer["location"])
            if answer.get("gzip"):
                data = gzip.compress(data)
                self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)

        do_POST = handle_any
        do_GET = handle_any

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    with open(args.port_file + ".tmp", "w") as f:
        f.write(str(server.server_address[1]))
    import os
    os.rename(args.port_file + ".tmp", args.port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
