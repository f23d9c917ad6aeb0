#include "nfse/ligacao/MecanismoNFSe.h"

#include <QRegularExpression>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <limits>
#include <vector>

namespace nfse {

namespace {

const xmlChar *xc(const char *texto)
{
    return reinterpret_cast<const xmlChar *>(texto);
}

[[noreturn]] void falhaConversao(const char *de)
{
    throw nfe::ErroXml(
        QString::fromLatin1(kMsgConversaoVariant).arg(QLatin1String(de), QLatin1String("Integer")));
}

// The element's position among its parent's elements, from the root down.
std::vector<int> caminhoDe(const xmlNode *no)
{
    std::vector<int> caminho;
    for (const xmlNode *n = no; n && n->parent && n->parent->type == XML_ELEMENT_NODE; n = n->parent) {
        int i = 0;
        for (const xmlNode *c = n->parent->children; c && c != n; c = c->next)
            if (c->type == XML_ELEMENT_NODE)
                ++i;
        caminho.insert(caminho.begin(), i);
    }
    return caminho;
}

xmlNode *segueCaminho(xmlDoc *doc, const std::vector<int> &caminho)
{
    xmlNode *no = xmlDocGetRootElement(doc);
    for (int indice : caminho) {
        if (!no)
            return nullptr;
        xmlNode *achado = nullptr;
        int i = 0;
        for (xmlNode *c = no->children; c; c = c->next)
            if (c->type == XML_ELEMENT_NODE && i++ == indice) {
                achado = c;
                break;
            }
        no = achado;
    }
    return no;
}

// The element alone in a document of its own, so that the namespaces it inherits are declared on
// it, then written as UTF-8 without a declaration.
QString serializa(xmlNode *no)
{
    xmlDoc *copia = xmlNewDoc(xc("1.0"));
    xmlNode *raiz = xmlDocCopyNode(no, copia, 1);
    xmlDocSetRootElement(copia, raiz);
    xmlBuffer *buffer = xmlBufferCreate();
    xmlSaveCtxt *ctxt = xmlSaveToBuffer(buffer, "UTF-8", XML_SAVE_NO_DECL);
    xmlSaveTree(ctxt, raiz);
    xmlSaveClose(ctxt);
    const QString texto =
        QString::fromUtf8(reinterpret_cast<const char *>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    xmlFreeDoc(copia);
    return texto;
}

// The text came as characters: its declaration may name the encoding it was once stored in.
QByteArray emUtf8(const QString &texto)
{
    static const QRegularExpression declaracao(
        QStringLiteral(R"(^(\s*<\?xml[^>]*?encoding\s*=\s*)(["'])[^"']*\2)"));
    QString t = texto;
    t.replace(declaracao, QStringLiteral("\\1\\2UTF-8\\2"));
    return t.toUtf8();
}

} // namespace

int FLeInteiroNFSe(nfe::TXMLNode *no, const char *nome)
{
    const QString texto = no->lerTexto(nome).trimmed();
    if (texto.isEmpty())
        falhaConversao("Null");
    bool ok = false;
    const qlonglong valor = texto.toLongLong(&ok);
    if (!ok || valor < std::numeric_limits<int>::min() || valor > std::numeric_limits<int>::max())
        falhaConversao("String");
    return static_cast<int>(valor);
}

void PGravaInteiroNFSe(nfe::TXMLNode *no, const char *nome, int valor)
{
    no->gravaTexto(nome, QString::number(valor));
}

QByteArray FLeTexto8NFSe(nfe::TXMLNode *no, const char *nome)
{
    return no->lerTexto(nome).toUtf8();
}

void PGravaTexto8NFSe(nfe::TXMLNode *no, const char *nome, const QByteArray &valor)
{
    no->gravaTexto(nome, QString::fromUtf8(valor));
}

QString FXmlDoNo(nfe::TXMLNode *no)
{
    return serializa(no->no());
}

QString FXmlOriginalDoNo(nfe::TXMLNode *no)
{
    const QByteArray &original = no->documento()->original();
    if (original.isEmpty())
        return {};
    // The answer was already parsed once with entity declarations refused; this reading only
    // recovers the untouched tree, layout whitespace included (signatures cover it).
    xmlDoc *doc = xmlReadMemory(original.constData(), static_cast<int>(original.size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc)
        return {};
    QString texto;
    if (xmlNode *achado = segueCaminho(doc, caminhoDe(no->no())))
        if (xmlStrEqual(achado->name, no->no()->name))
            texto = serializa(achado);
    xmlFreeDoc(doc);
    return texto;
}

std::shared_ptr<nfe::Documento> carregaRespostaDeTexto(const QString &texto, const char *raiz,
                                                       nfe::FabricaNo fabrica)
{
    if (!texto.trimmed().isEmpty())
        return nfe::carregaDocumentoDeBytes(emUtf8(texto), QString(), raiz, fabrica, kNamespaceAbrasf);
    // No answer at all: an empty root in the answer's namespace, as if the city had sent one.
    xmlDoc *doc = xmlNewDoc(xc("1.0"));
    xmlNode *elemento = xmlNewDocNode(doc, nullptr, xc(raiz), nullptr);
    xmlSetNs(elemento, xmlNewNs(elemento, xc(kNamespaceAbrasf), nullptr));
    xmlDocSetRootElement(doc, elemento);
    auto documento = std::make_shared<nfe::Documento>(doc, QByteArray());
    documento->defineRaiz(fabrica(documento.get(), elemento));
    return documento;
}

nfe::TXMLNode *TXMLTRetString_List::Add(const QString &valor)
{
    return Insert(-1, valor);
}

nfe::TXMLNode *TXMLTRetString_List::Insert(int posicao, const QString &valor)
{
    nfe::TXMLNode *novo = AddItem(posicao);
    novo->SetText(valor);
    return novo;
}

} // namespace nfse
