#include "signer/transporte/ServicosSoap.h"

#include <QRegularExpression>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>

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
};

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

bool eh(const xmlNode *no, const char *nome, const char *ns)
{
    return no && no->type == XML_ELEMENT_NODE && xmlStrEqual(no->name, BAD_CAST nome) && no->ns &&
           xmlStrEqual(no->ns->href, BAD_CAST ns);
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

} // namespace

const ServicoSoap *FServicoSoap(const QString &nome)
{
    for (const ServicoSoap &s : kServicos)
        if (nome == QLatin1String(s.nome))
            return &s;
    return nullptr;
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
    return QString::fromLatin1(servico.namespaceServico) + QLatin1Char('/') +
           QString::fromLatin1(servico.operacao);
}

QByteArray FMontaEnvelope(const ServicoSoap &servico, const QString &cUF, const QByteArray &documento)
{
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
