# A small HTTPS server on 127.0.0.1 for the remote-configuration tests:
# prints its port, then serves the notices file, a 404 and a redirect to
# plain http.
import http.server
import ssl
import sys

cert, key, body = sys.argv[1:4]


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        if self.path == "/notices.json":
            with open(body, "rb") as f:
                data = f.read()
            self.send_response(200)
        elif self.path == "/plain":
            self.send_response(302)
            self.send_header("Location", "http://127.0.0.1:9/notices.json")
            data = b""
        else:
            self.send_response(404)
            data = b""
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def log_message(self, *args):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
