#!/usr/bin/env python3
"""Loopback HTTPS SOAP 1.2 server for the transmission tests.

It makes its own test CA in --certificados (server certificate for 127.0.0.1, a client PKCS#12 from that CA
and one from another CA), requires a client certificate from its CA, checks the SOAP action and
envelope of each request, validates the body document with xmllint against the schema of its service,
verifies the signature with xmlsec1 when the service carries a signed document, and answers the
scripted replies of the scenario file (re-read on every request, so a test changes it between calls).

Scenario file (JSON): {"<service>": [reply, ...]}; the n-th call of a service gets reply n (the last
one repeats), counted again from the first when its "geracao" changes. A reply:
{"xml": "<retConsStatServ .../>"} wrapped in the service's result element,
{"fechar": true} closes the connection without answering, {"http": 500, "xml": ...} another status,
{"atraso": seconds} waits first.

The city services (NFS-e) answer at /ws/nfse/<city> (BH, RJ, SP, Campinas): SOAP 1.1, the operation read from
the body's wrapper and checked against the SOAP action, the document taken from the text of its parameter,
validated with the city's schema when one is at hand and its signature verified when it carries one. Their
scenario keys are "<city>.<operation>" ("BH.RecepcionarLoteRps"); {"falha": text} answers a SOAP fault.

Every request is appended to chamadas.jsonl in --pasta (the scenario file is there too): service, action, envelope, schema and signature
checks with their errors. A plain-HTTP proxy (CONNECT only) with Basic authentication listens on a port
of its own for the proxy tests.

On start it prints "PORTAS <https> <proxy>" and serves until its standard input closes.
"""

import argparse
import base64
import http.server
import json
import os
import re
import select
import socket
import socketserver
import ssl
import subprocess
import sys
import tempfile
import threading
import xml.etree.ElementTree as ET

SOAP12 = "http://www.w3.org/2003/05/soap-envelope"
NFE = "http://www.portalfiscal.inf.br/nfe"
WSDL = "http://www.portalfiscal.inf.br/nfe/wsdl/"
SENHA_PKCS12 = "1234"

# service -> (operation, result element, root of the document, schema, signed element or None)
SERVICOS = {
    "NfeStatusServico2": ("nfeStatusServicoNF2", "nfeStatusServicoNF2Result", "consStatServ",
                          "consStatServ_v2.00.xsd", None),
    "NfeRecepcao2": ("nfeRecepcaoLote2", "nfeRecepcaoLote2Result", "enviNFe", "enviNFe_v2.00.xsd", "infNFe"),
    "NfeRetRecepcao2": ("nfeRetRecepcao2", "nfeRetRecepcao2Result", "consReciNFe", "consReciNFe_v2.00.xsd",
                        None),
    "NfeConsulta2": ("nfeConsultaNF2", "nfeConsultaNF2Result", "consSitNFe", "consSitNFe_v2.01.xsd", None),
    "NfeCancelamento2": ("nfeCancelamentoNF2", "nfeCancelamentoNF2Result", "cancNFe", "cancNFe_v2.00.xsd",
                         "infCanc"),
    "NfeInutilizacao2": ("nfeInutilizacaoNF2", "nfeInutilizacaoNF2Result", "inutNFe", "inutNFe_v2.00.xsd",
                         "infInut"),
    "SCERecepcaoRFB": ("sceRecepcaoDPEC", "sceRecepcaoDPECResult", "envDPEC",
                       "../nfe-dpec-PL_DPEC_101a/envDPEC_v1.01.xsd", "infDPEC"),
    "SCEConsultaRFB": ("sceConsultaDPEC", "sceConsultaDPECResult", "consDPEC",
                       "../nfe-dpec-PL_DPEC_101a/consDPEC_v1.01.xsd", None),
}

# service -> (header element, body wrapper, header carries cUF); the rest use the NF-e ones.
MENSAGENS = {
    "SCERecepcaoRFB": ("sceCabecMsg", "sceDadosMsg", False),
    "SCEConsultaRFB": ("sceCabecMsg", "sceDadosMsg", False),
}
MENSAGEM_NFE = ("nfeCabecMsg", "nfeDadosMsg", True)


SOAP11 = "http://schemas.xmlsoap.org/soap/envelope/"
# The city services (NFS-e), at /ws/nfse/<city>: SOAP 1.1, the document as the text of a parameter.
# city -> (namespace, parameters qualified?, header parameter, data parameter, reply parameter, action of an
# operation, schema folder under --esquemas-nfse, document namespace)
CIDADES = {
    "BH": ("http://ws.bhiss.pbh.gov.br", False, "nfseCabecMsg", "nfseDadosMsg", "outputXML",
           lambda op: "http://ws.bhiss.pbh.gov.br/" + op, "nfse-abrasf-bh", "http://www.abrasf.org.br/nfse.xsd"),
    "RJ": ("http://notacarioca.rio.gov.br/", True, None, "inputXML", "outputXML",
           lambda op: "http://notacarioca.rio.gov.br/" + op, "nfse-rio",
           "http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd"),
    "SP": ("http://www.prefeitura.sp.gov.br/nfe", True, None, "MensagemXML", "RetornoXML",
           lambda op: "http://www.prefeitura.sp.gov.br/nfe/ws/" + op[0].lower() + op[1:], "nfse-sp",
           "http://www.prefeitura.sp.gov.br/nfe"),
    "Campinas": ("http://proces.wsnfe2.dsfnet.com.br", False, None, "mensagemXml", None, lambda op: "", None,
                 None),
}
# city -> {operation: (root of the document, schema or None, signed elements)}
OPERACOES_NFSE = {
    "BH": {"RecepcionarLoteRps": ("EnviarLoteRpsEnvio", "nfse.xsd", ("InfRps", "LoteRps")),
           "GerarNfse": ("GerarNfseEnvio", "nfse.xsd", ("InfRps", "LoteRps")),
           "ConsultarLoteRps": ("ConsultarLoteRpsEnvio", "nfse.xsd", ()),
           "ConsultarSituacaoLoteRps": ("ConsultarSituacaoLoteRpsEnvio", "nfse.xsd", ()),
           "CancelarNfse": ("CancelarNfseEnvio", "nfse.xsd", ("InfPedidoCancelamento",))},
    "RJ": {"RecepcionarLoteRps": ("EnviarLoteRpsEnvio", "nfse_pcrj_v01.xsd", ("InfRps", "LoteRps")),
           "GerarNfse": ("GerarNfseEnvio", "nfse_pcrj_v01.xsd", ("InfRps",)),
           "ConsultarLoteRps": ("ConsultarLoteRpsEnvio", "nfse_pcrj_v01.xsd", ()),
           "ConsultarSituacaoLoteRps": ("ConsultarSituacaoLoteRpsEnvio", "nfse_pcrj_v01.xsd", ()),
           "CancelarNfse": ("CancelarNfseEnvio", "nfse_pcrj_v01.xsd", ("InfPedidoCancelamento",))},
    "SP": {"EnvioRPS": ("PedidoEnvioRPS", "PedidoEnvioRPS_v01.xsd", ("",)),
           "EnvioLoteRPS": ("PedidoEnvioLoteRPS", "PedidoEnvioLoteRPS_v01.xsd", ("",)),
           "ConsultaLote": ("PedidoConsultaLote", "PedidoConsultaLote_v01.xsd", ()),
           "ConsultaInformacoesLote": ("PedidoInformacoesLote", "PedidoInformacoesLote_v01.xsd", ()),
           "CancelamentoNFe": ("PedidoCancelamentoNFe", "PedidoCancelamentoNFe_v01.xsd", ("",))},
    "Campinas": {"enviar": ("ReqEnvioLoteRPS", None, ("Lote",)),
                 "consultarLote": ("ReqConsultaLote", None, ()),
                 "cancelar": ("ReqCancelamentoNFSe", None, ("Lote",))},
}


def openssl(*args):
    subprocess.run(["openssl", *args], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def gera_ca(pasta, nome):
    chave, cert = os.path.join(pasta, nome + ".key"), os.path.join(pasta, nome + ".pem")
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", chave, "-out", cert, "-days", "3650",
            "-subj", "/C=BR/O=Teste/CN=" + nome)
    return chave, cert


def gera_certificado(pasta, nome, ca_chave, ca_cert, assunto, extensoes):
    chave, pedido, cert = (os.path.join(pasta, nome + s) for s in (".key", ".csr", ".pem"))
    ext = os.path.join(pasta, nome + ".ext")
    with open(ext, "w") as f:
        f.write(extensoes)
    openssl("req", "-newkey", "rsa:2048", "-nodes", "-keyout", chave, "-out", pedido, "-subj", assunto)
    openssl("x509", "-req", "-in", pedido, "-CA", ca_cert, "-CAkey", ca_chave, "-CAcreateserial", "-out", cert,
            "-days", "3650", "-extfile", ext)
    return chave, cert


def gera_pkcs12(pasta, nome, chave, cert, ca_cert):
    saida = os.path.join(pasta, nome + ".p12")
    openssl("pkcs12", "-export", "-inkey", chave, "-in", cert, "-certfile", ca_cert, "-out", saida,
            "-passout", "pass:" + SENHA_PKCS12)
    return saida


def prepara_certificados(pasta):
    if os.path.exists(os.path.join(pasta, "cliente.p12")):
        return
    os.makedirs(pasta, exist_ok=True)
    ca_chave, ca_cert = gera_ca(pasta, "ca")
    gera_certificado(pasta, "servidor", ca_chave, ca_cert, "/C=BR/O=Teste/CN=127.0.0.1",
                     "subjectAltName=IP:127.0.0.1,DNS:localhost\nextendedKeyUsage=serverAuth\n")
    chave, cert = gera_certificado(pasta, "cliente", ca_chave, ca_cert,
                                   "/C=BR/O=Teste/CN=POSTO TESTE LTDA:12345678000195",
                                   "extendedKeyUsage=clientAuth,emailProtection\n"
                                   "keyUsage=digitalSignature,nonRepudiation,keyEncipherment\n")
    gera_pkcs12(pasta, "cliente", chave, cert, ca_cert)
    outra_chave, outra_cert = gera_ca(pasta, "outraca")
    chave, cert = gera_certificado(pasta, "estranho", outra_chave, outra_cert, "/C=BR/O=Outra/CN=ESTRANHO",
                                   "extendedKeyUsage=clientAuth\n")
    gera_pkcs12(pasta, "estranho", chave, cert, outra_cert)


class Estado:
    def __init__(self, pasta, certificados, esquemas):
        self.pasta = pasta
        self.certificados = certificados
        self.esquemas = esquemas
        self.trava = threading.Lock()
        self.chamadas = {}
        self.geracao = None
        self.chave = ""  # the NF-e key of the last request that named one

    def lembra_chave(self, documento):
        # A batch names its NF-e by infNFe's Id, a consultation by chNFe; a receipt names none.
        m = re.search(rb'<infNFe[^>]*\bId="NFe(\d{44})"', documento) or re.search(rb"<chNFe>(\d{44})</chNFe>",
                                                                                documento)
        if m:
            with self.trava:
                self.chave = m.group(1).decode("ascii")

    def proxima_resposta(self, servico):
        try:
            with open(os.path.join(self.pasta, "cenario.json"), encoding="utf-8") as f:
                cenario = json.load(f)
        except (OSError, ValueError):
            cenario = {}
        with self.trava:
            # A new scenario starts every service's replies from the first.
            if cenario.get("geracao") != self.geracao:
                self.geracao = cenario.get("geracao")
                self.chamadas = {}
            n = self.chamadas.get(servico, 0)
            self.chamadas[servico] = n + 1
        respostas = cenario.get(servico) or []
        if not respostas:
            return None
        return respostas[min(n, len(respostas) - 1)]

    def registra(self, chamada):
        with self.trava:
            with open(os.path.join(self.pasta, "chamadas.jsonl"), "a", encoding="utf-8") as f:
                f.write(json.dumps(chamada, ensure_ascii=False) + "\n")


def valida_esquema(estado, documento, esquema):
    with tempfile.NamedTemporaryFile(suffix=".xml", dir=estado.pasta, delete=False) as f:
        f.write(documento)
        nome = f.name
    try:
        r = subprocess.run(["xmllint", "--noout", "--nonet", "--schema", os.path.join(estado.esquemas, esquema),
                            nome], capture_output=True, text=True)
        return r.returncode == 0, r.stderr.strip()
    finally:
        os.unlink(nome)


def verifica_assinatura(estado, documento, elemento, ns=NFE):
    with tempfile.NamedTemporaryFile(suffix=".xml", dir=estado.pasta, delete=False) as f:
        f.write(documento)
        nome = f.name
    try:
        ids = []
        for e in elemento if isinstance(elemento, tuple) else (elemento,):
            if e:
                ids += ["--id-attr:Id", (ns + ":" if ns else "") + e]
        r = subprocess.run(["xmlsec1", "--verify", "--trusted-pem", os.path.join(estado.certificados, "ca.pem"),
                            *ids, nome], capture_output=True, text=True)
        return r.returncode == 0, r.stderr.strip()[-400:]
    finally:
        os.unlink(nome)


def envelope_resposta(servico, corpo):
    operacao, resultado = SERVICOS[servico][0], SERVICOS[servico][1]
    ns = WSDL + servico
    return ('<?xml version="1.0" encoding="utf-8"?>'
            '<soap12:Envelope xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" '
            'xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:soap12="%s">'
            '<soap12:Header><nfeCabecMsg xmlns="%s"><cUF>35</cUF><versaoDados>2.00</versaoDados></nfeCabecMsg>'
            '</soap12:Header><soap12:Body><%s xmlns="%s">%s</%s></soap12:Body></soap12:Envelope>'
            % (SOAP12, ns, resultado, ns, corpo, resultado)).encode("utf-8")


def falha_soap(texto):
    return ('<?xml version="1.0" encoding="utf-8"?><soap12:Envelope xmlns:soap12="%s"><soap12:Body>'
            '<soap12:Fault><soap12:Code><soap12:Value>soap12:Sender</soap12:Value></soap12:Code>'
            '<soap12:Reason><soap12:Text xml:lang="pt">%s</soap12:Text></soap12:Reason></soap12:Fault>'
            '</soap12:Body></soap12:Envelope>' % (SOAP12, texto.replace("&", "&amp;").replace("<", "&lt;"))
            ).encode("utf-8")


def corpo_bruto(bruto, envoltorio="nfeDadosMsg"):
    # The document as the client sent it: a re-serialisation would change what the signature covers.
    nome = envoltorio.encode("ascii")
    inicio = re.search(rb"<(?:[\w.-]+:)?" + nome + rb"\b[^>]*>", bruto)
    fim = list(re.finditer(rb"</(?:[\w.-]+:)?" + nome + rb"\s*>", bruto))
    if not inicio or not fim:
        raise ValueError("corpo sem " + envoltorio)
    return bruto[inicio.end():fim[-1].start()].strip()


def acao_do_tipo(tipo):
    for parte in tipo.split(";"):
        parte = parte.strip()
        if parte.lower().startswith("action="):
            return parte[7:].strip('"')
    return ""


def falha_soap11(texto):
    return ('<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="%s"><soap:Body><soap:Fault>'
            '<faultcode>soap:Server</faultcode><faultstring>%s</faultstring></soap:Fault></soap:Body>'
            '</soap:Envelope>' % (SOAP11, texto.replace("&", "&amp;").replace("<", "&lt;"))).encode("utf-8")


def escapa(texto):
    return texto.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace("\r", "&#13;")


def envelope_resposta_nfse(cidade, operacao, corpo):
    ns, qualificado, _, _, retorno, _, _, _ = CIDADES[cidade]
    retorno = retorno or operacao + "Return"
    if qualificado:
        abre, fecha = '<%sResponse xmlns="%s">' % (operacao, ns), "</%sResponse>" % operacao
        texto = "<%s>%s</%s>" % (retorno, escapa(corpo), retorno)
    else:
        abre, fecha = '<ns1:%sResponse xmlns:ns1="%s">' % (operacao, ns), "</ns1:%sResponse>" % operacao
        texto = "<%s>%s</%s>" % (retorno, escapa(corpo), retorno)
    return ('<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="%s" '
            'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">'
            '<soap:Body>%s%s%s</soap:Body></soap:Envelope>' % (SOAP11, abre, texto, fecha)).encode("utf-8")


class Tratador(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def responde(self, codigo, corpo, tipo="application/soap+xml; charset=utf-8"):
        self.send_response(codigo)
        self.send_header("Content-Type", tipo)
        self.send_header("Content-Length", str(len(corpo)))
        self.end_headers()
        self.wfile.write(corpo)

    def do_POST(self):
        estado = self.server.estado
        tamanho = int(self.headers.get("Content-Length") or 0)
        bruto = self.rfile.read(tamanho)
        if self.path.startswith("/ws/nfse/"):
            self.trata_nfse(estado, self.path.split("/")[-1], bruto)
            return
        servico = self.path.strip("/").split("/")[-1]
        chamada = {"servico": servico, "caminho": self.path, "envelope": False, "esquema": False,
                   "assinatura": None, "erro": ""}
        if servico not in SERVICOS:
            chamada["erro"] = "serviço desconhecido"
            estado.registra(chamada)
            self.responde(404, b"")
            return
        operacao, _, raiz, esquema, assinado = SERVICOS[servico]
        ns = WSDL + servico
        tipo = self.headers.get("Content-Type", "")
        chamada["acao"] = acao_do_tipo(tipo)
        documento = None
        try:
            if not tipo.startswith("application/soap+xml"):
                raise ValueError("Content-Type não é SOAP 1.2: " + tipo)
            if chamada["acao"] != ns + "/" + operacao:
                raise ValueError("ação SOAP errada: " + chamada["acao"])
            env = ET.fromstring(bruto)
            if env.tag != "{%s}Envelope" % SOAP12:
                raise ValueError("raiz não é o envelope SOAP 1.2")
            cabecalho, envoltorio, com_uf = MENSAGENS.get(servico, MENSAGEM_NFE)
            cab = env.find("{%s}Header/{%s}%s" % (SOAP12, ns, cabecalho))
            if cab is None or (com_uf and not (cab.findtext("{%s}cUF" % ns) or "").isdigit()) or \
                    (not com_uf and cab.find("{%s}cUF" % ns) is not None) or \
                    not cab.findtext("{%s}versaoDados" % ns):
                raise ValueError("cabeçalho %s sem cUF ou versaoDados" % cabecalho)
            chamada["cUF"] = cab.findtext("{%s}cUF" % ns)
            chamada["versaoDados"] = cab.findtext("{%s}versaoDados" % ns)
            dados = env.find("{%s}Body/{%s}%s" % (SOAP12, ns, envoltorio))
            if dados is None or len(dados) != 1 or dados[0].tag != "{%s}%s" % (NFE, raiz):
                raise ValueError("corpo sem %s com %s" % (envoltorio, raiz))
            documento = corpo_bruto(bruto, envoltorio)
            chamada["envelope"] = True
            ok, erro = valida_esquema(estado, documento, esquema)
            chamada["esquema"] = ok
            if not ok:
                raise ValueError("esquema: " + erro)
            if assinado:
                ok, erro = verifica_assinatura(estado, documento, assinado)
                chamada["assinatura"] = ok
                if not ok:
                    raise ValueError("assinatura: " + erro)
        except (ValueError, ET.ParseError) as e:
            chamada["erro"] = str(e)
            estado.registra(chamada)
            self.responde(500, falha_soap(str(e)))
            return
        chamada["documento"] = documento.decode("utf-8")
        estado.lembra_chave(documento)
        estado.registra(chamada)
        resposta = estado.proxima_resposta(servico)
        if resposta is None:
            self.responde(500, falha_soap("cenário sem resposta para " + servico))
            return
        if resposta.get("atraso"):
            threading.Event().wait(float(resposta["atraso"]))
        if resposta.get("fechar"):
            self.close_connection = True
            self.connection.shutdown(socket.SHUT_RDWR)
            return
        # "@CHAVE@" in a scripted reply stands for the key the client sent last.
        self.responde(int(resposta.get("http", 200)),
                      envelope_resposta(servico, resposta.get("xml", "").replace("@CHAVE@", estado.chave)))


    def trata_nfse(self, estado, cidade, bruto):
        # The operation is the body's wrapper; the SOAP action, the parameters and the document are checked.
        chamada = {"servico": cidade, "caminho": self.path, "envelope": False, "esquema": None, "assinatura": None,
                   "erro": ""}
        if cidade not in CIDADES:
            chamada["erro"] = "cidade desconhecida"
            estado.registra(chamada)
            self.responde(404, b"")
            return
        ns, qualificado, cabecalho, dados, _, acao, pasta, ns_documento = CIDADES[cidade]
        tipo = self.headers.get("Content-Type", "")
        chamada["acao"] = (self.headers.get("SOAPAction") or "").strip('"')
        try:
            if not tipo.startswith("text/xml"):
                raise ValueError("Content-Type não é SOAP 1.1: " + tipo)
            env = ET.fromstring(bruto)
            if env.tag != "{%s}Envelope" % SOAP11:
                raise ValueError("raiz não é o envelope SOAP 1.1")
            if env.find("{%s}Header" % SOAP11) is not None:
                raise ValueError("envelope com cabeçalho SOAP")
            corpo = env.find("{%s}Body" % SOAP11)
            if corpo is None or len(corpo) != 1:
                raise ValueError("corpo sem a operação")
            operacao_el = corpo[0]
            if not operacao_el.tag.startswith("{%s}" % ns):
                raise ValueError("operação fora do namespace " + ns + ": " + operacao_el.tag)
            operacao = operacao_el.tag.split("}")[1]
            if operacao.endswith("Request"):
                operacao = operacao[:-len("Request")]
            if operacao not in OPERACOES_NFSE[cidade]:
                raise ValueError("operação desconhecida: " + operacao)
            chamada["servico"] = cidade + "." + operacao
            if chamada["acao"] != acao(operacao):
                raise ValueError("ação SOAP errada: " + chamada["acao"])
            pref = "{%s}" % ns if qualificado else ""
            raiz, esquema, assinados = OPERACOES_NFSE[cidade][operacao]
            if cabecalho:
                cab = operacao_el.findtext(pref + cabecalho)
                if not cab or ET.fromstring(cab.encode("utf-8")).tag != "{%s}cabecalho" % ns_documento:
                    raise ValueError("parâmetro %s sem o cabeçalho" % cabecalho)
                chamada["cabecalho"] = cab
            if cidade == "SP" and operacao_el.findtext(pref + "VersaoSchema") != "1":
                raise ValueError("VersaoSchema diferente de 1")
            texto = operacao_el.findtext(pref + dados)
            if not texto:
                raise ValueError("parâmetro %s vazio" % dados)
            documento = texto.encode("utf-8")
            doc = ET.fromstring(documento)
            if doc.tag.split("}")[-1] != raiz or (ns_documento and doc.tag != "{%s}%s" % (ns_documento, raiz)):
                raise ValueError("documento não é " + raiz + ": " + doc.tag)
            chamada["envelope"] = True
            arquivo = os.path.join(estado.esquemas_nfse, pasta, esquema) if pasta and esquema else None
            if arquivo and os.path.exists(arquivo):
                ok, erro = valida_esquema(estado, documento, arquivo)
                chamada["esquema"] = ok
                if not ok:
                    raise ValueError("esquema: " + erro)
            if assinados and b"Signature" in documento:
                ok, erro = verifica_assinatura(estado, documento, assinados, ns_documento)
                chamada["assinatura"] = ok
                if not ok:
                    raise ValueError("assinatura: " + erro)
        except (ValueError, ET.ParseError) as e:
            chamada["erro"] = str(e)
            estado.registra(chamada)
            self.responde(500, falha_soap11(str(e)), "text/xml; charset=utf-8")
            return
        chamada["documento"] = texto
        estado.registra(chamada)
        resposta = estado.proxima_resposta(chamada["servico"])
        if resposta is None:
            self.responde(500, falha_soap11("cenário sem resposta para " + chamada["servico"]),
                          "text/xml; charset=utf-8")
            return
        if resposta.get("atraso"):
            threading.Event().wait(float(resposta["atraso"]))
        if resposta.get("fechar"):
            self.close_connection = True
            self.connection.shutdown(socket.SHUT_RDWR)
            return
        if resposta.get("falha"):
            self.responde(500, falha_soap11(resposta["falha"]), "text/xml; charset=utf-8")
            return
        self.responde(int(resposta.get("http", 200)), envelope_resposta_nfse(cidade, operacao,
                                                                            resposta.get("xml", "")),
                      "text/xml; charset=utf-8")


class ServidorHttps(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True

    def __init__(self, estado, contexto):
        super().__init__(("127.0.0.1", 0), Tratador)
        self.estado = estado
        self.contexto = contexto

    def get_request(self):
        sock, endereco = self.socket.accept()
        return sock, endereco

    def finish_request(self, request, client_address):
        # The handshake runs in the request's thread, so a refused client does not hold the others.
        tls = self.contexto.wrap_socket(request, server_side=True, do_handshake_on_connect=False)
        try:
            tls.do_handshake()
        except (ssl.SSLEOFError, ConnectionResetError):
            tls.close()
            return  # closed before any TLS: the internet check's bare connection
        except (ssl.SSLError, OSError) as e:
            self.estado.registra({"servico": "", "tls": False, "erro": str(e)})
            # A refused client certificate (TLS 1.3) is refused after the client has sent its request:
            # closing at once would answer that with a reset, which can discard the alert before the
            # client reads it. Half-close and drain first.
            try:
                socket.socket.shutdown(tls, socket.SHUT_WR)
                tls.settimeout(2)
                while socket.socket.recv(tls, 4096):
                    pass
            except OSError:
                pass
            tls.close()
            return
        self.RequestHandlerClass(tls, client_address, self)


class TratadorProxy(socketserver.BaseRequestHandler):
    def handle(self):
        dados = b""
        while b"\r\n\r\n" not in dados:
            parte = self.request.recv(4096)
            if not parte:
                return
            dados += parte
        cabecalho = dados.split(b"\r\n\r\n", 1)[0].decode("latin-1").split("\r\n")
        metodo, alvo = cabecalho[0].split(" ")[:2]
        campos = {}
        for linha in cabecalho[1:]:
            if ":" in linha:
                k, v = linha.split(":", 1)
                campos[k.strip().lower()] = v.strip()
        esperado = "Basic " + base64.b64encode(self.server.credenciais.encode()).decode()
        if campos.get("proxy-authorization") != esperado:
            self.server.recusas += 1
            self.request.sendall(b"HTTP/1.1 407 Proxy Authentication Required\r\n"
                                 b"Proxy-Authenticate: Basic realm=\"teste\"\r\nContent-Length: 0\r\n"
                                 b"Connection: close\r\n\r\n")
            return
        if metodo != "CONNECT":
            self.request.sendall(b"HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\n\r\n")
            return
        host, porta = alvo.rsplit(":", 1)
        destino = socket.create_connection((host, int(porta)))
        self.request.sendall(b"HTTP/1.1 200 Connection established\r\n\r\n")
        pares = {self.request: destino, destino: self.request}
        try:
            while True:
                prontos, _, _ = select.select(list(pares), [], [], 30)
                if not prontos:
                    return
                for s in prontos:
                    parte = s.recv(65536)
                    if not parte:
                        return
                    pares[s].sendall(parte)
        finally:
            destino.close()


class ServidorProxy(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--gera-certificados", help="only make the test CA and certificates in this folder")
    p.add_argument("--certificados")
    p.add_argument("--pasta")
    p.add_argument("--esquemas")
    p.add_argument("--esquemas-nfse", help="the folder of the cities' schema folders")
    p.add_argument("--proxy-credenciais", default="posto:segredo")
    a = p.parse_args()
    if a.gera_certificados:
        prepara_certificados(a.gera_certificados)
        return
    os.makedirs(a.pasta, exist_ok=True)
    prepara_certificados(a.certificados)

    contexto = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    contexto.load_cert_chain(os.path.join(a.certificados, "servidor.pem"),
                             os.path.join(a.certificados, "servidor.key"))
    contexto.verify_mode = ssl.CERT_REQUIRED
    contexto.load_verify_locations(os.path.join(a.certificados, "ca.pem"))

    https = ServidorHttps(Estado(a.pasta, a.certificados, a.esquemas), contexto)
    https.estado.esquemas_nfse = a.esquemas_nfse or os.path.dirname(a.esquemas or ".")
    proxy = ServidorProxy(("127.0.0.1", 0), TratadorProxy)
    proxy.credenciais = a.proxy_credenciais
    proxy.recusas = 0
    for s in (https, proxy):
        threading.Thread(target=s.serve_forever, daemon=True).start()
    print("PORTAS %d %d" % (https.server_address[1], proxy.server_address[1]), flush=True)
    sys.stdin.read()


if __name__ == "__main__":
    main()
