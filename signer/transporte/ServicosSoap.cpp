#include "signer/transporte/ServicosSoap.h"

#include <QRegularExpression>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <string_view>

namespace transporte {

namespace {

#define NFE_WSDL "http://www.portalfiscal.inf.br/nfe/wsdl/"

// The NF-e 2.00 services as their published descriptions define them.
const ServicoSoap kServicos[] = {
    {"NfeStatusServico2", 12, NFE_WSDL "NfeStatusServico2", "nfeStatusServicoNF2", "nfeCabecMsg",
     "nfeDadosMsg", "nfeStatusServicoNF2Result", "2.00", "consStatServ", "consStatServ_v2.00.xsd", ""},
    {"NfeRecepcao2", 12, NFE_WSDL "NfeRecepcao2", "nfeRecepcaoLote2", "nfeCabecMsg", "nfeDadosMsg",
     "nfeRecepcaoLote2Result", "2.00", "enviNFe", "enviNFe_v2.00.xsd", "infNFe"},
    {"NfeRetRecepcao2", 12, NFE_WSDL "NfeRetRecepcao2", "nfeRetRecepcao2", "nfeCabecMsg", "nfeDadosMsg",
     "nfeRetRecepcao2Result", "2.00", "consReciNFe", "consReciNFe_v2.00.xsd", ""},
    {"NfeConsulta2", 12, NFE_WSDL "NfeConsulta2", "nfeConsultaNF2", "nfeCabecMsg", "nfeDadosMsg",
     "nfeConsultaNF2Result", "2.01", "consSitNFe", "consSitNFe_v2.01.xsd", ""},
    {"NfeCancelamento2", 12, NFE_WSDL "NfeCancelamento2", "nfeCancelamentoNF2", "nfeCabecMsg", "nfeDadosMsg",
     "nfeCancelamentoNF2Result", "2.00", "cancNFe", "cancNFe_v2.00.xsd", "infCanc"},
    {"NfeInutilizacao2", 12, NFE_WSDL "NfeInutilizacao2", "nfeInutilizacaoNF2", "nfeCabecMsg", "nfeDadosMsg",
     "nfeInutilizacaoNF2Result", "2.00", "inutNFe", "inutNFe_v2.00.xsd", "infInut"},
    // The national DPEC service: its header carries no state; its schemas sit beside the NF-e package.
    {"SCERecepcaoRFB", 12, NFE_WSDL "SCERecepcaoRFB", "sceRecepcaoDPEC", "sceCabecMsg", "sceDadosMsg",
     "sceRecepcaoDPECResult", "1.01", "envDPEC", "../nfe-dpec-PL_DPEC_101a/envDPEC_v1.01.xsd", "infDPEC"},
    {"SCEConsultaRFB", 12, NFE_WSDL "SCEConsultaRFB", "sceConsultaDPEC", "sceCabecMsg", "sceDadosMsg",
     "sceConsultaDPECResult", "1.01", "consDPEC", "../nfe-dpec-PL_DPEC_101a/consDPEC_v1.01.xsd", ""},
};

// The city services, each as the city's published web-service manual defines it. The documents travel as
// the text of the operation's parameters over SOAP 1.1, without a state header.
constexpr ServicoSoap cidade(const char *nome, const char *cidade, const char *ns, const char *operacao,
                             const char *pedido, const char *resposta, const char *raiz, const char *esquema,
                             const char *verbos)
{
    ServicoSoap s{nome, 11, ns, operacao, "", pedido, resposta, "", raiz, esquema, ""};
    s.cidade = cidade;
    s.verbos = verbos;
    return s;
}

// Belo Horizonte (ABRASF 1.0): header and document as the text of nfseCabecMsg / nfseDadosMsg.
constexpr ServicoSoap bh(const char *operacao, const char *raiz, const char *verbos,
                         const char *assinado = "", bool rps = false)
{
    const char *const nomes[][3] = {
        {"RecepcionarLoteRps", "RecepcionarLoteRpsRequest", "RecepcionarLoteRpsResponse"},
        {"GerarNfse", "GerarNfseRequest", "GerarNfseResponse"},
        {"ConsultarLoteRps", "ConsultarLoteRpsRequest", "ConsultarLoteRpsResponse"},
        {"ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsRequest", "ConsultarSituacaoLoteRpsResponse"},
        {"CancelarNfse", "CancelarNfseRequest", "CancelarNfseResponse"},
    };
    const char *const *n = nomes[0];
    for (const auto &linha : nomes)
        if (std::string_view(linha[0]) == operacao)
            n = linha;
    ServicoSoap s =
        cidade(operacao, "BH", "http://ws.bhiss.pbh.gov.br", n[0], n[1], n[2], raiz, "nfse.xsd", verbos);
    s.elementoAssinado = assinado;
    s.parametroCabecalho = "nfseCabecMsg";
    s.parametroDados = "nfseDadosMsg";
    s.elementoRetorno = "outputXML";
    s.parametros = ParametrosSoap::Locais;
    s.cabecalhoPadrao =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><cabecalho xmlns=\"http://www.abrasf.org.br/"
        "nfse.xsd\" versao=\"1.00\"><versaoDados>1.00</versaoDados></cabecalho>";
    if (rps) {
        s.assinaturaItens = AssinaturaItens::PorElemento;
        s.elementoItens = "InfRps";
    }
    return s;
}

// Rio de Janeiro (ABRASF 1.0): the document alone as the text of inputXML, no header.
constexpr ServicoSoap rj(const char *operacao, const char *pedido, const char *resposta, const char *acao,
                         const char *raiz, const char *verbos, const char *assinado = "", bool rps = false)
{
    ServicoSoap s = cidade(operacao, "RJ", "http://notacarioca.rio.gov.br/", operacao, pedido, resposta, raiz,
                           "nfse_pcrj_v01.xsd", verbos);
    s.acao = acao;
    s.elementoAssinado = assinado;
    s.parametroDados = "inputXML";
    s.elementoRetorno = "outputXML";
    if (rps) {
        s.assinaturaItens = AssinaturaItens::PorElemento;
        s.elementoItens = "InfRps";
    }
    return s;
}

// São Paulo (LoteNFe): VersaoSchema and the document as the text of MensagemXML; every request it signs
// carries the RPS texts' signatures and the XML signature of the whole document.
constexpr ServicoSoap sp(const char *operacao, const char *pedido, const char *resposta, const char *acao,
                         const char *raiz, const char *esquema, const char *verbos, bool assinado = false)
{
    ServicoSoap s = cidade(operacao, "SP", "http://www.prefeitura.sp.gov.br/nfe", operacao, pedido, resposta,
                           raiz, esquema, verbos);
    s.acao = acao;
    s.versaoDados = "1";
    s.parametroVersao = "VersaoSchema";
    s.parametroDados = "MensagemXML";
    s.elementoRetorno = "RetornoXML";
    if (assinado) {
        s.elementoAssinado = raiz;
        s.assinaturaItens = AssinaturaItens::TextoSP;
    }
    return s;
}

// Campinas: an RPC service, the document as the text of mensagemXml, the answer as the text of
// <operation>Return; no SOAP action.
constexpr ServicoSoap campinas(const char *operacao, const char *resposta, const char *retorno,
                               const char *raiz, const char *verbos, bool assinado = false, bool rps = false)
{
    ServicoSoap s = cidade(operacao, "Campinas", "http://proces.wsnfe2.dsfnet.com.br", operacao, operacao,
                           resposta, raiz, "", verbos);
    s.acao = "";
    s.parametroDados = "mensagemXml";
    s.elementoRetorno = retorno;
    s.parametros = ParametrosSoap::Rpc;
    if (assinado)
        s.elementoAssinado = "Lote";
    if (rps)
        s.assinaturaItens = AssinaturaItens::ResumoCampinas;
    return s;
}

#define RJ_WS "http://notacarioca.rio.gov.br/"
#define SP_WS "http://www.prefeitura.sp.gov.br/nfe/ws/"

const ServicoSoap kServicosNFSe[] = {
    bh("RecepcionarLoteRps", "EnviarLoteRpsEnvio", "envialoterps enviocompleto", "LoteRps", true),
    bh("GerarNfse", "GerarNfseEnvio", "enviarps enviocompleto", "LoteRps", true),
    bh("ConsultarLoteRps", "ConsultarLoteRpsEnvio", "consultalote"),
    bh("ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsEnvio", "consultasituacao"),
    bh("CancelarNfse", "CancelarNfseEnvio", "cancela cancelamentocompleto", "InfPedidoCancelamento"),

    rj("RecepcionarLoteRps", "RecepcionarLoteRpsRequest", "RecepcionarLoteRpsResponse",
       RJ_WS "RecepcionarLoteRps", "EnviarLoteRpsEnvio", "envialoterps enviocompleto", "LoteRps", true),
    rj("GerarNfse", "GerarNfseRequest", "GerarNfseResponse", RJ_WS "GerarNfse", "GerarNfseEnvio",
       "enviarps enviocompleto", "", true),
    rj("ConsultarLoteRps", "ConsultarLoteRpsRequest", "ConsultarLoteRpsResponse", RJ_WS "ConsultarLoteRps",
       "ConsultarLoteRpsEnvio", "consultalote"),
    rj("ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsRequest", "ConsultarSituacaoLoteRpsResponse",
       RJ_WS "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsEnvio", "consultasituacao"),
    rj("CancelarNfse", "CancelarNfseRequest", "CancelarNfseResponse", RJ_WS "CancelarNfse",
       "CancelarNfseEnvio", "cancela cancelamentocompleto", "InfPedidoCancelamento"),

    sp("EnvioRPS", "EnvioRPSRequest", "EnvioRPSResponse", SP_WS "envioRPS", "PedidoEnvioRPS",
       "PedidoEnvioRPS_v01.xsd", "enviocompleto", true),
    sp("EnvioLoteRPS", "EnvioLoteRPSRequest", "EnvioLoteRPSResponse", SP_WS "envioLoteRPS",
       "PedidoEnvioLoteRPS", "PedidoEnvioLoteRPS_v01.xsd", "enviocompleto", true),
    sp("ConsultaLote", "ConsultaLoteRequest", "ConsultaLoteResponse", SP_WS "consultaLote",
       "PedidoConsultaLote", "PedidoConsultaLote_v01.xsd", "consultalote"),
    sp("ConsultaInformacoesLote", "ConsultaInformacoesLoteRequest", "ConsultaInformacoesLoteResponse",
       SP_WS "consultaInformacoesLote", "PedidoInformacoesLote", "PedidoInformacoesLote_v01.xsd",
       "consultasituacao"),
    sp("CancelamentoNFe", "CancelamentoNFeRequest", "CancelamentoNFeResponse", SP_WS "cancelamentoNFe",
       "PedidoCancelamentoNFe", "PedidoCancelamentoNFe_v01.xsd", "cancelamentocompleto", true),

    campinas("enviar", "enviarResponse", "enviarReturn", "ReqEnvioLoteRPS", "enviocompleto", true, true),
    campinas("consultarLote", "consultarLoteResponse", "consultarLoteReturn", "ReqConsultaLote",
             "consultalote consultasituacao"),
    campinas("cancelar", "cancelarResponse", "cancelarReturn", "ReqCancelamentoNFSe", "cancelamentocompleto",
             true),
};

#undef RJ_WS
#undef SP_WS

const char *const kSoap12 = "http://www.w3.org/2003/05/soap-envelope";
const char *const kSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";

QByteArray semDeclaracao(QByteArray documento)
{
    if (documento.startsWith("\xEF\xBB\xBF"))
        documento.remove(0, 3);
    documento = documento.trimmed();
    if (documento.startsWith("<?xml")) {
        const qsizetype fim = documento.indexOf("?>");
        if (fim >= 0)
            documento.remove(0, fim + 2);
    }
    return documento.trimmed();
}

struct LiberaDoc
{
    void operator()(xmlDoc *d) const { xmlFreeDoc(d); }
};
using Doc = std::unique_ptr<xmlDoc, LiberaDoc>;

Doc leXml(const QByteArray &bytes)
{
    return Doc(xmlReadMemory(bytes.constData(), int(bytes.size()), "resposta.xml", nullptr,
                             XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
}

// Ns "" is no namespace (SOAP 1.1's faultstring).
bool eh(const xmlNode *no, const char *nome, const char *ns)
{
    if (!no || no->type != XML_ELEMENT_NODE || !xmlStrEqual(no->name, BAD_CAST nome))
        return false;
    return *ns ? no->ns && xmlStrEqual(no->ns->href, BAD_CAST ns) : !no->ns;
}

xmlNode *filho(xmlNode *pai, const char *nome, const char *ns)
{
    for (xmlNode *n = pai ? pai->children : nullptr; n; n = n->next)
        if (eh(n, nome, ns))
            return n;
    return nullptr;
}

xmlNode *primeiroElemento(xmlNode *pai)
{
    for (xmlNode *n = pai ? pai->children : nullptr; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE)
            return n;
    return nullptr;
}

QString texto(xmlNode *no)
{
    xmlChar *t = xmlNodeGetContent(no);
    const QString s = QString::fromUtf8(reinterpret_cast<const char *>(t)).simplified();
    xmlFree(t);
    return s;
}

// The text between the result element's tags, as received.
QByteArray fatiaBruta(const QByteArray &envelope, const char *elemento)
{
    const QString nome = QRegularExpression::escape(QString::fromLatin1(elemento));
    const QString texto = QString::fromUtf8(envelope);
    const QRegularExpression abre(QStringLiteral("<(?:[\\w.-]+:)?%1\\b[^>]*>").arg(nome));
    const QRegularExpression fecha(QStringLiteral("</(?:[\\w.-]+:)?%1\\s*>").arg(nome));
    const QRegularExpressionMatch a = abre.match(texto);
    if (!a.hasMatch() || a.captured().endsWith(QLatin1String("/>")))
        return {};
    qsizetype fim = -1;
    for (auto it = fecha.globalMatch(texto, a.capturedEnd()); it.hasNext();)
        fim = it.next().capturedStart();
    if (fim < 0)
        return {};
    return texto.mid(a.capturedEnd(), fim - a.capturedEnd()).trimmed().toUtf8();
}

QByteArray semBom(QByteArray documento)
{
    if (documento.startsWith("\xEF\xBB\xBF"))
        documento.remove(0, 3);
    return documento.trimmed();
}

// Character data of an element: the markup escaped, and the carriage returns too, which the parser
// would otherwise turn into line feeds.
QByteArray escapaTexto(const QByteArray &texto)
{
    QByteArray saida;
    saida.reserve(texto.size() + texto.size() / 8);
    for (const char c : texto) {
        switch (c) {
        case '&':
            saida += "&amp;";
            break;
        case '<':
            saida += "&lt;";
            break;
        case '>':
            saida += "&gt;";
            break;
        case '\r':
            saida += "&#13;";
            break;
        default:
            saida += c;
        }
    }
    return saida;
}

QByteArray envelopeComTexto(const ServicoSoap &servico, const QByteArray &documento,
                            const QByteArray &cabecalho)
{
    const QByteArray ns = servico.namespaceServico;
    const bool qualificados = servico.parametros == ParametrosSoap::Qualificados;
    const QByteArray operacao =
        qualificados ? QByteArray(servico.elementoDados) : "ws:" + QByteArray(servico.elementoDados);
    const QByteArray tipo = servico.parametros == ParametrosSoap::Rpc ? " xsi:type=\"xsd:string\"" : "";
    auto parametro = [&](const char *nome, const QByteArray &valor) {
        return "<" + QByteArray(nome) + tipo + ">" + escapaTexto(valor) + "</" + nome + ">";
    };
    QByteArray env = "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:xsi=\"http://www.w3.org/"
                     "2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:soap=\"";
    env += servico.versaoSoap == 11 ? kSoap11 : kSoap12;
    env += "\"><soap:Body><" + operacao + (qualificados ? " xmlns=\"" : " xmlns:ws=\"") + ns + "\"";
    if (servico.parametros == ParametrosSoap::Rpc)
        env += " soap:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"";
    env += ">";
    if (*servico.parametroCabecalho) {
        const QByteArray c = semBom(cabecalho);
        env += parametro(servico.parametroCabecalho, c.isEmpty() ? QByteArray(servico.cabecalhoPadrao) : c);
    }
    if (*servico.parametroVersao)
        env += parametro(servico.parametroVersao, servico.versaoDados);
    env += parametro(servico.parametroDados, semBom(documento));
    return env + "</" + operacao + "></soap:Body></soap:Envelope>";
}

// The answer a city gives as text: a declaration naming another encoding no longer holds for the
// UTF-8 the parser gave.
QByteArray declaracaoUtf8(QByteArray documento)
{
    static const QRegularExpression codificacao(
        QStringLiteral("^(<\\?xml[^>]*\\bencoding\\s*=\\s*)([\"'])([^\"']*)\\2"));
    const QString inicio = QString::fromLatin1(documento.left(200));
    const QRegularExpressionMatch m = codificacao.match(inicio);
    if (m.hasMatch() && m.captured(3).compare(QLatin1String("utf-8"), Qt::CaseInsensitive) != 0)
        documento.replace(m.capturedStart(3), m.capturedLength(3), "UTF-8");
    return documento;
}

} // namespace

const ServicoSoap *FServicoSoap(const QString &nome)
{
    for (const ServicoSoap &s : kServicos)
        if (nome == QLatin1String(s.nome))
            return &s;
    return nullptr;
}

const ServicoSoap *FServicoNFSe(const QString &cidade, const QString &raiz, const QString &verbo)
{
    for (const ServicoSoap &s : kServicosNFSe)
        if (cidade.trimmed().compare(QLatin1String(s.cidade), Qt::CaseInsensitive) == 0 &&
            raiz == QLatin1String(s.raizDocumento) &&
            QString::fromLatin1(s.verbos).split(QLatin1Char(' ')).contains(verbo))
            return &s;
    return nullptr;
}

QList<const ServicoSoap *> FServicosNFSe()
{
    QList<const ServicoSoap *> lista;
    for (const ServicoSoap &s : kServicosNFSe)
        lista.append(&s);
    return lista;
}

bool FCidadeNFSeConhecida(const QString &cidade)
{
    for (const ServicoSoap &s : kServicosNFSe)
        if (cidade.trimmed().compare(QLatin1String(s.cidade), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QList<const ServicoSoap *> FServicosNFe()
{
    QList<const ServicoSoap *> lista;
    for (const ServicoSoap &s : kServicos)
        lista.append(&s);
    return lista;
}

QString FAcaoSoap(const ServicoSoap &servico)
{
    if (servico.acao)
        return QString::fromLatin1(servico.acao);
    return QString::fromLatin1(servico.namespaceServico) + QLatin1Char('/') +
           QString::fromLatin1(servico.operacao);
}

QByteArray FMontaEnvelope(const ServicoSoap &servico, const QString &cUF, const QByteArray &documento,
                          const QByteArray &cabecalho)
{
    if (servico.documentoComoTexto())
        return envelopeComTexto(servico, documento, cabecalho);
    const QByteArray ns = servico.namespaceServico;
    QByteArray env =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:xsi=\"http://www.w3.org/2001/"
        "XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:soap=\"";
    env += servico.versaoSoap == 11 ? kSoap11 : kSoap12;
    env += "\">";
    if (*servico.elementoCabecalho) {
        env += "<soap:Header><" + QByteArray(servico.elementoCabecalho) + " xmlns=\"" + ns + "\">";
        if (!cUF.isEmpty())
            env += "<cUF>" + cUF.toHtmlEscaped().toUtf8() + "</cUF>";
        env += "<versaoDados>" + QByteArray(servico.versaoDados) + "</versaoDados></" +
               servico.elementoCabecalho + "></soap:Header>";
    }
    env += "<soap:Body><" + QByteArray(servico.elementoDados) + " xmlns=\"" + ns + "\">" +
           semDeclaracao(documento) + "</" + servico.elementoDados + "></soap:Body></soap:Envelope>";
    return env;
}

QByteArray FExtraiDocumento(const ServicoSoap &servico, const QByteArray &envelope, QString *erro)
{
    auto falha = [&](const QString &motivo) {
        if (erro)
            *erro = motivo;
        return QByteArray();
    };
    const char *soap = servico.versaoSoap == 11 ? kSoap11 : kSoap12;
    Doc doc = leXml(envelope);
    xmlNode *raiz = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!eh(raiz, "Envelope", soap))
        return falha(QStringLiteral("A resposta do WebService não é um envelope SOAP."));
    xmlNode *corpo = filho(raiz, "Body", soap);
    if (xmlNode *f = filho(corpo, "Fault", soap)) {
        xmlNode *razao = filho(f, "Reason", soap);
        QString motivo = texto(razao ? razao : filho(f, "faultstring", ""));
        if (motivo.isEmpty())
            motivo = texto(f);
        return falha(QStringLiteral("O WebService recusou a mensagem: %1").arg(motivo));
    }
    xmlNode *resultado = filho(corpo, servico.elementoResultado, servico.namespaceServico);
    if (servico.documentoComoTexto()) {
        xmlNode *retorno = nullptr;
        for (xmlNode *n = resultado ? resultado->children : nullptr; n && !retorno; n = n->next)
            if (n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, BAD_CAST servico.elementoRetorno))
                retorno = n;
        xmlChar *t = retorno ? xmlNodeGetContent(retorno) : nullptr;
        const QByteArray conteudo = semBom(QByteArray(reinterpret_cast<const char *>(t)));
        xmlFree(t);
        if (conteudo.isEmpty())
            return falha(QStringLiteral("A resposta do WebService não trouxe o documento de retorno."));
        return declaracaoUtf8(conteudo);
    }
    xmlNode *documento = primeiroElemento(resultado);
    if (!documento)
        return falha(QStringLiteral("A resposta do WebService não trouxe o documento de retorno."));

    QByteArray bruto = fatiaBruta(envelope, servico.elementoResultado);
    Doc sozinho = leXml(bruto);
    xmlNode *r = sozinho ? xmlDocGetRootElement(sozinho.get()) : nullptr;
    if (r && documento->ns &&
        eh(r, reinterpret_cast<const char *>(documento->name),
           reinterpret_cast<const char *>(documento->ns->href)))
        return bruto;

    // The document leans on a prefix of the envelope: re-written standing alone.
    Doc copia(xmlNewDoc(BAD_CAST "1.0"));
    xmlNode *no = xmlDocCopyNode(documento, copia.get(), 1);
    xmlDocSetRootElement(copia.get(), no);
    xmlReconciliateNs(copia.get(), no);
    xmlBuffer *buf = xmlBufferCreate();
    xmlNodeDump(buf, copia.get(), no, 0, 0);
    QByteArray saida(reinterpret_cast<const char *>(xmlBufferContent(buf)), xmlBufferLength(buf));
    xmlBufferFree(buf);
    return saida;
}

} // namespace transporte
