"""Loopback SMTP server for the e-mail tests.

Usage: servidor_smtp.py FOLDER. Prints the port once it listens; every message received is
written to FOLDER as N.eml (as received) and N.json (envelope, decoded headers, body and
text parts and attachments in base64), so that the test can check what arrived.
"""
import base64
import email
import email.policy
import json
import os
import socket
import sys
import time

from aiosmtpd.controller import Controller


class Gravador:
    def __init__(self, pasta):
        self.pasta = pasta
        self.n = 0

    async def handle_DATA(self, server, session, envelope):
        self.n += 1
        bruto = envelope.original_content or envelope.content
        base = os.path.join(self.pasta, str(self.n))
        with open(base + ".eml", "wb") as f:
            f.write(bruto)
        msg = email.message_from_bytes(bruto, policy=email.policy.default)
        corpo = None
        partes = []
        anexos = []
        for parte in msg.walk():
            if parte.is_multipart():
                continue
            if parte.get_filename():
                anexos.append({
                    "nome": parte.get_filename(),
                    "codificacao": parte.get("Content-Transfer-Encoding", ""),
                    "conteudo": base64.b64encode(parte.get_payload(decode=True)).decode(),
                })
            else:
                partes.append({"tipo": parte.get_content_type(), "texto": parte.get_content()})
                if corpo is None:
                    corpo = parte.get_content()
        resumo = {
            "de": envelope.mail_from,
            "para": envelope.rcpt_tos,
            "cabecalhoDe": str(msg["From"]),
            "cabecalhoPara": str(msg["To"]),
            "assunto": str(msg["Subject"]),
            "tipo": msg.get_content_type(),
            "corpo": corpo,
            "partes": partes,
            "anexos": anexos,
        }
        with open(base + ".tmp", "w", encoding="utf-8") as f:
            json.dump(resumo, f, ensure_ascii=False)
        os.replace(base + ".tmp", base + ".json")
        return "250 OK"


def main():
    pasta = sys.argv[1]
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    porta = s.getsockname()[1]
    s.close()
    controller = Controller(Gravador(pasta), hostname="127.0.0.1", port=porta)
    controller.start()
    print(porta, flush=True)
    try:
        # Ends with the test: its stdin closes.
        sys.stdin.read()
    finally:
        controller.stop()


if __name__ == "__main__":
    main()
