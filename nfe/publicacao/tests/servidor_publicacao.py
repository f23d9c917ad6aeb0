"""Loopback HTTPS server standing in for the maker's publication service in the tests.

Usage: servidor_publicacao.py FOLDER CERT KEY. Prints the port once it listens. Each request is
written to FOLDER as N.json (path, SOAP action header, body) before it is answered. The path picks
the scenario: /ok answers every call; /erro-envio answers the service check and refuses each note
with a SOAP fault (HTTP 500); /lento answers the check and holds each note for 30 s.
"""
import json
import os
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

RESPOSTA = ('<?xml version="1.0" encoding="utf-8"?><soap12:Envelope '
            'xmlns:soap12="http://www.w3.org/2003/05/soap-envelope"><soap12:Body><Resposta>OK</Resposta>'
            '</soap12:Body></soap12:Envelope>')
FALHA = ('<?xml version="1.0" encoding="utf-8"?><soap12:Envelope '
         'xmlns:soap12="http://www.w3.org/2003/05/soap-envelope"><soap12:Body><soap12:Fault><soap12:Code>'
         '<soap12:Value>soap12:Receiver</soap12:Value></soap12:Code><soap12:Reason><soap12:Text xml:lang="pt">'
         'Nota recusada pelo teste</soap12:Text></soap12:Reason></soap12:Fault></soap12:Body></soap12:Envelope>')

contador = 0
trava = threading.Lock()


class Tratador(BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_POST(self):
        global contador
        corpo = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        with trava:
            contador += 1
            n = contador
        registro = {"caminho": self.path, "tipo": self.headers.get("Content-Type", ""),
                    "corpo": corpo.decode("utf-8", "replace")}
        base = os.path.join(self.server.pasta, str(n))
        with open(base + ".tmp", "w", encoding="utf-8") as f:
            json.dump(registro, f, ensure_ascii=False)
        os.replace(base + ".tmp", base + ".json")
        verificacao = "VerificarServico" in registro["corpo"]
        codigo, texto = 200, RESPOSTA
        if self.path == "/erro-envio" and not verificacao:
            codigo, texto = 500, FALHA
        elif self.path == "/lento" and not verificacao:
            time.sleep(30)
        dados = texto.encode("utf-8")
        try:
            self.send_response(codigo)
            self.send_header("Content-Type", "application/soap+xml; charset=utf-8")
            self.send_header("Content-Length", str(len(dados)))
            self.end_headers()
            self.wfile.write(dados)
        except OSError:
            pass


def main():
    pasta, cert, chave = sys.argv[1:4]
    servidor = ThreadingHTTPServer(("127.0.0.1", 0), Tratador)
    servidor.daemon_threads = True
    servidor.pasta = pasta
    contexto = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    contexto.load_cert_chain(cert, chave)
    servidor.socket = contexto.wrap_socket(servidor.socket, server_side=True)
    threading.Thread(target=servidor.serve_forever, daemon=True).start()
    print(servidor.server_address[1], flush=True)
    # Ends with the test: its stdin closes.
    sys.stdin.read()
    servidor.shutdown()


if __name__ == "__main__":
    main()
