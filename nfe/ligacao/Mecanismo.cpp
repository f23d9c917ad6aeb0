#include "nfe/ligacao/Mecanismo.h"

#include <QFile>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <algorithm>

namespace nfe {

namespace {

QString deUtf8(const xmlChar *texto)
{
    return texto ? QString::fromUtf8(reinterpret_cast<const char *>(texto)) : QString();
}

const xmlChar *xc(const char *texto)
{
    return reinterpret_cast<const xmlChar *>(texto);
}

QString namespaceDe(const xmlNode *no)
{
    return no->ns ? deUtf8(no->ns->href) : QString();
}

QByteArray qualificado(const xmlNode *no)
{
    QByteArray nome(reinterpret_cast<const char *>(no->name));
    if (no->ns && no->ns->prefix)
        return QByteArray(reinterpret_cast<const char *>(no->ns->prefix)) + ':' + nome;
    return nome;
}

// Namespace without regard to case (an empty one matches any), name with regard to it, qualified
// or local.
bool casa(const xmlNode *no, const QByteArray &nome, const QByteArray &uri)
{
    if (nome != reinterpret_cast<const char *>(no->name) &&
        (!no->ns || !no->ns->prefix || !nome.contains(':') || qualificado(no) != nome))
        return false;
    // Namespace URIs are ASCII: compared byte by byte, letter case aside.
    return uri.isEmpty() || (no->ns && xmlStrcasecmp(no->ns->href, xc(uri.constData())) == 0);
}

xmlAttr *atributo(xmlNode *no, const char *nome)
{
    const QByteArray procurado(nome);
    for (xmlAttr *a = no->properties; a; a = a->next) {
        QByteArray local(reinterpret_cast<const char *>(a->name));
        QByteArray q = local;
        if (a->ns && a->ns->prefix)
            q = QByteArray(reinterpret_cast<const char *>(a->ns->prefix)) + ':' + local;
        if (q == procurado || local == procurado)
            return a;
    }
    return nullptr;
}

bool ehTexto(const xmlNode *no)
{
    return no->type == XML_TEXT_NODE || no->type == XML_CDATA_SECTION_NODE;
}

// The element's single text node, an empty one appended to an element without children.
xmlNode *textoUnico(xmlNode *elemento)
{
    xmlNode *c = elemento->children;
    if (!c) {
        xmlNode *vazio = xmlNewDocText(elemento->doc, xc(""));
        return xmlAddChild(elemento, vazio);
    }
    if (c->next || !ehTexto(c))
        throw ErroXml(QString::fromLatin1(kMsgNaoEhTextoUnico));
    return c;
}

QString textoDe(xmlNode *elemento)
{
    xmlNode *c = elemento->children;
    if (c && (c->next || !ehTexto(c)))
        throw ErroXml(QString::fromLatin1(kMsgNaoEhTextoUnico));
    return deUtf8(textoUnico(elemento)->content);
}

void gravaTextoEm(xmlNode *elemento, const QString &valor)
{
    xmlNode *c = elemento->children;
    if (c && (c->next || !ehTexto(c)))
        throw ErroXml(QString::fromLatin1(kMsgNaoEhTextoUnico));
    const QByteArray utf8 = valor.toUtf8();
    xmlNodeSetContent(textoUnico(elemento), xc(utf8.constData()));
}

bool soEspacos(const xmlChar *texto)
{
    if (!texto)
        return true;
    for (const xmlChar *p = texto; *p; ++p)
        if (*p != ' ' && *p != '\t' && *p != '\r' && *p != '\n')
            return false;
    return true;
}

// Whitespace between elements is layout, not text; a leaf's own blanks are kept.
void tiraEspacosEntreElementos(xmlNode *pai)
{
    bool temElemento = false;
    for (xmlNode *c = pai->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            temElemento = true;
    for (xmlNode *c = pai->children; c;) {
        xmlNode *proximo = c->next;
        if (c->type == XML_ELEMENT_NODE) {
            tiraEspacosEntreElementos(c);
        } else if (temElemento && c->type == XML_TEXT_NODE && soEspacos(c->content)) {
            xmlUnlinkNode(c);
            xmlFreeNode(c);
        }
        c = proximo;
    }
}

QString linhaDaFonte(const QByteArray &bytes, int linha)
{
    if (linha < 1)
        return {};
    const QList<QByteArray> linhas = bytes.split('\n');
    if (linha > linhas.size())
        return {};
    QByteArray texto = linhas.at(linha - 1);
    if (texto.endsWith('\r'))
        texto.chop(1);
    if (linha == 1 && texto.startsWith("\xEF\xBB\xBF"))
        texto.remove(0, 3); // the byte-order mark is no text
    return QString::fromUtf8(texto).left(40);
}

QString mensagemDoParser(const QString &motivo, int linha, const QByteArray &bytes)
{
    return motivo + QLatin1Char('\n') + QStringLiteral("Line: ") + QString::number(linha) +
           QLatin1Char('\n') + linhaDaFonte(bytes, linha);
}

struct Recusa
{
    QString motivo;
    int linha = 0;
};

// A reply has no business declaring entities: refusing the declaration closes the door on
// external files and on expansion bombs alike.
void recusaEntidade(void *ctx, const xmlChar *nome, int, const xmlChar *, const xmlChar *, xmlChar *)
{
    auto *ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    auto *recusa = static_cast<Recusa *>(ctxt->_private);
    if (recusa->motivo.isEmpty()) {
        recusa->motivo = QStringLiteral("Entity '%1' not allowed: the document may not declare entities")
                             .arg(deUtf8(nome));
        recusa->linha = ctxt->input ? ctxt->input->line : 0;
    }
    xmlStopParser(ctxt);
}

// The first error tells what is wrong; the later ones follow from it.
void primeiroErro(void *, xmlErrorPtr erro)
{
    if (!erro || erro->level < XML_ERR_ERROR || !erro->ctxt)
        return;
    auto *recusa = static_cast<Recusa *>(static_cast<xmlParserCtxtPtr>(erro->ctxt)->_private);
    if (!recusa || !recusa->motivo.isEmpty())
        return;
    recusa->motivo =
        erro->message ? QString::fromUtf8(erro->message).trimmed() : QStringLiteral("Invalid document");
    recusa->linha = erro->line;
}

void recusaEntidadeNaoAnalisada(void *ctx, const xmlChar *nome, const xmlChar *p, const xmlChar *s,
                                const xmlChar *)
{
    recusaEntidade(ctx, nome, 0, p, s, nullptr);
}

} // namespace

ErroXml::ErroXml(const QString &mensagem) : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}

// ---- TXMLNode ----

TXMLNode::~TXMLNode()
{
    // Elements kept aside belong to no tree: freed here, while the document (and its names) lives.
    for (Filho &f : aparte_) {
        f.objeto.reset();
        if (!f.no->parent)
            xmlFreeNode(f.no);
    }
}

bool TXMLNode::semAlterar() const
{
    return doc_->modo() == ModoLeitura::SemAlterar;
}

QString TXMLNode::LocalName() const
{
    return deUtf8(no_->name);
}
QString TXMLNode::NamespaceURI() const
{
    return namespaceDe(no_);
}

int TXMLNode::ChildCount() const
{
    int n = 0;
    for (xmlNode *c = no_->children; c; c = c->next)
        ++n;
    return n;
}

QString TXMLNode::Text() const
{
    if (!no_->children && semAlterar())
        return {};
    return textoDe(no_);
}
void TXMLNode::SetText(const QString &valor)
{
    materializa();
    gravaTextoEm(no_, valor);
}

QByteArray TXMLNode::XMLOriginal() const
{
    return doc_->original();
}

void TXMLNode::RegisterChildNode(const char *nome, FabricaNo fabrica, const char *uri)
{
    const QByteArray ns = uri ? QByteArray(uri) : NamespaceURI().toUtf8();
    auto mesmo = std::find_if(registros_.begin(), registros_.end(), [&](const Registro &r) {
        return r.nome == nome &&
               QString::fromUtf8(r.uri).compare(QString::fromUtf8(ns), Qt::CaseInsensitive) == 0;
    });
    if (mesmo != registros_.end())
        mesmo->fabrica = fabrica;
    else
        registros_.push_back({QByteArray(nome), ns, fabrica});
    filhos_.reset();
    vista_.clear();
}

std::unique_ptr<TXMLNode> TXMLNode::constroi(xmlNode *no) const
{
    for (const Registro &r : registros_)
        if (casa(no, r.nome, r.uri))
            return r.fabrica(doc_, no);
    return fabricaDe<TXMLNode>(doc_, no);
}

void TXMLNode::constroiFilhos()
{
    if (filhos_)
        return;
    filhos_.emplace();
    for (xmlNode *c = no_->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            filhos_->push_back({c, constroi(c)});
    vista_.clear();
    for (const Filho &f : *filhos_)
        vista_.push_back(f.objeto.get());
}

const std::vector<TXMLNode *> &TXMLNode::filhos()
{
    constroiFilhos();
    return vista_;
}

TXMLNode *TXMLNode::acrescenta(xmlNode *novo, xmlNode *antes)
{
    constroiFilhos();
    if (antes)
        xmlAddPrevSibling(antes, novo);
    else
        xmlAddChild(no_, novo);
    size_t posicao = 0;
    for (xmlNode *c = no_->children; c && c != novo; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            ++posicao;
    auto objeto = constroi(novo);
    TXMLNode *resultado = objeto.get();
    filhos_->insert(filhos_->begin() + static_cast<std::ptrdiff_t>(posicao), Filho{novo, std::move(objeto)});
    vista_.insert(vista_.begin() + static_cast<std::ptrdiff_t>(posicao), resultado);
    return resultado;
}

void TXMLNode::retira(TXMLNode *filho)
{
    constroiFilhos();
    auto it = std::find_if(filhos_->begin(), filhos_->end(),
                           [&](const Filho &f) { return f.objeto.get() == filho; });
    if (it == filhos_->end())
        return;
    xmlNode *no = it->no;
    vista_.erase(vista_.begin() + (it - filhos_->begin()));
    filhos_->erase(it);
    xmlUnlinkNode(no);
    xmlFreeNode(no);
}

TXMLNode *TXMLNode::procura(const char *nome, const char *uri)
{
    const QByteArray ns =
        uri ? QByteArray(uri)
            : (no_->ns ? QByteArray(reinterpret_cast<const char *>(no_->ns->href)) : QByteArray());
    const QByteArray procurado(nome);
    for (TXMLNode *f : filhos())
        if (casa(f->no_, procurado, ns))
            return f;
    for (const Filho &f : aparte_)
        if (casa(f.no, procurado, ns))
            return f.objeto.get();
    return nullptr;
}

// An empty element of that name in the parent's namespace (or the one asked for), in no tree yet.
xmlNode *TXMLNode::novoElemento(const char *nome, const char *uri) const
{
    xmlNs *espaco = no_->ns;
    const bool outro =
        uri && (!no_->ns || QString::fromUtf8(uri).compare(namespaceDe(no_), Qt::CaseInsensitive) != 0);
    if (outro)
        espaco = xmlSearchNsByHref(no_->doc, no_, xc(uri));
    xmlNode *novo = xmlNewDocNode(no_->doc, espaco, xc(nome), nullptr);
    if (outro && !espaco)
        xmlSetNs(novo, xmlNewNs(novo, xc(uri), nullptr));
    return novo;
}

TXMLNode *TXMLNode::filho(const char *nome, const char *uri)
{
    if (TXMLNode *achado = procura(nome, uri))
        return achado;
    xmlNode *novo = novoElemento(nome, uri);
    if (!semAlterar())
        return acrescenta(novo, nullptr);
    // Kept aside, so that a second read finds the same object and the tree stays as loaded.
    auto objeto = constroi(novo);
    TXMLNode *resultado = objeto.get();
    resultado->paiAparte_ = this;
    aparte_.push_back(Filho{novo, std::move(objeto)});
    return resultado;
}

TXMLNode *TXMLNode::filhoParaGravar(const char *nome)
{
    materializa();
    TXMLNode *alvo = filho(nome);
    alvo->materializa();
    return alvo;
}

void TXMLNode::materializa()
{
    TXMLNode *pai = paiAparte_;
    if (!pai)
        return;
    pai->materializa();
    auto it = std::find_if(pai->aparte_.begin(), pai->aparte_.end(),
                           [&](const Filho &f) { return f.objeto.get() == this; });
    Filho f = std::move(*it);
    pai->aparte_.erase(it);
    paiAparte_ = nullptr;
    pai->constroiFilhos();
    xmlAddChild(pai->no_, f.no);
    pai->filhos_->push_back(std::move(f));
    pai->vista_.push_back(this);
}

QString TXMLNode::lerTexto(const char *nome)
{
    return filho(nome)->Text();
}
void TXMLNode::gravaTexto(const char *nome, const QString &valor)
{
    filhoParaGravar(nome)->SetText(valor);
}

QString TXMLNode::lerAtributo(const char *nome)
{
    xmlAttr *a = atributo(no_, nome);
    if (!a) {
        if (!semAlterar())
            xmlSetProp(no_, xc(nome), xc(""));
        return QString();
    }
    xmlChar *valor = xmlNodeGetContent(reinterpret_cast<xmlNode *>(a));
    QString texto = deUtf8(valor);
    xmlFree(valor);
    return texto;
}

void TXMLNode::gravaAtributo(const char *nome, const QString &valor)
{
    materializa();
    const QByteArray utf8 = valor.toUtf8();
    if (xmlAttr *a = atributo(no_, nome))
        xmlSetNsProp(no_, a->ns, a->name, xc(utf8.constData()));
    else
        xmlSetProp(no_, xc(nome), xc(utf8.constData()));
}

// ---- lists ----

std::vector<TXMLNode *> TXMLNodeCollection::itens() const
{
    std::vector<TXMLNode *> resultado;
    for (TXMLNode *f : dono_->filhos())
        if (itemTag_ == reinterpret_cast<const char *>(f->no()->name) && (!ehItem_ || ehItem_(f)))
            resultado.push_back(f);
    return resultado;
}

int TXMLNodeCollection::Count() const
{
    return static_cast<int>(itens().size());
}

TXMLNode *TXMLNodeCollection::Nodes(int indice) const
{
    const auto todos = itens();
    if (indice < 0 || indice >= static_cast<int>(todos.size()))
        throw ErroXml(QStringLiteral("List index out of bounds (%1)").arg(indice));
    return todos[static_cast<size_t>(indice)];
}

void TXMLNodeCollection::Clear()
{
    for (TXMLNode *item : itens())
        dono_->retira(item);
}

TXMLNode *TXMLNodeCollection::AddItem(int posicao)
{
    if (itemTag_.isEmpty())
        throw ErroXml(QString::fromLatin1(kMsgItemTagNaoIniciada));
    dono_->materializa();
    xmlNode *holder = dono_->no();
    xmlNode *antes = nullptr;
    if (posicao >= 0) {
        int i = 0;
        for (xmlNode *c = holder->children; c; c = c->next, ++i)
            if (i == posicao) {
                antes = c;
                break;
            }
    }
    xmlNode *novo = xmlNewDocNode(holder->doc, holder->ns, xc(itemTag_.constData()), nullptr);
    return dono_->acrescenta(novo, antes);
}

TXMLNode *TXMLTextList::Add(const QString &texto)
{
    return Insert(-1, texto);
}

TXMLNode *TXMLTextList::Insert(int posicao, const QString &texto)
{
    TXMLNode *novo = AddItem(posicao);
    novo->SetText(texto);
    return novo;
}

// ---- documents ----

Documento::Documento(xmlDoc *doc, QByteArray original, ModoLeitura modo)
    : doc_(doc), original_(std::move(original)), modo_(modo)
{
}

QByteArray Documento::serializado() const
{
    xmlChar *texto = nullptr;
    int tamanho = 0;
    xmlDocDumpMemory(doc_, &texto, &tamanho);
    QByteArray bytes(reinterpret_cast<const char *>(texto), tamanho);
    xmlFree(texto);
    return bytes;
}

Documento::~Documento()
{
    raiz_.reset();
    xmlFreeDoc(doc_);
}

std::shared_ptr<Documento> carregaDocumentoDeBytes(const QByteArray &bytes, const QString &nome,
                                                   const char *raiz, FabricaNo fabrica, const char *uri,
                                                   ModoLeitura modo)
{
    Q_UNUSED(nome);
    xmlParserCtxtPtr ctxt = xmlCreateMemoryParserCtxt(bytes.constData(), static_cast<int>(bytes.size()));
    if (!ctxt)
        throw ErroXml(mensagemDoParser(QStringLiteral("Document is empty"), 0, bytes));
    Recusa recusa;
    ctxt->_private = &recusa;
    // No network, no DTD loading or validation, entities left alone, libxml2's size limits kept.
    xmlCtxtUseOptions(ctxt, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    ctxt->sax->entityDecl = &recusaEntidade;
    ctxt->sax->unparsedEntityDecl = &recusaEntidadeNaoAnalisada;
    ctxt->sax->serror = &primeiroErro;
    xmlParseDocument(ctxt);
    xmlDoc *doc = ctxt->myDoc;
    const bool bom = ctxt->wellFormed && recusa.motivo.isEmpty() && doc;
    QString motivo = recusa.motivo;
    int linha = recusa.linha;
    if (!bom && motivo.isEmpty()) {
        const xmlError *erro = xmlCtxtGetLastError(ctxt);
        motivo = erro && erro->message ? QString::fromUtf8(erro->message).trimmed()
                                       : QStringLiteral("Invalid document");
        linha = erro ? erro->line : 0;
    }
    xmlFreeParserCtxt(ctxt);
    if (!bom) {
        if (doc)
            xmlFreeDoc(doc);
        throw ErroXml(mensagemDoParser(motivo, linha, bytes));
    }
    auto documento = std::make_shared<Documento>(doc, bytes, modo);
    xmlNode *elemento = nullptr;
    for (xmlNode *c = doc->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            elemento = c;
    if (!elemento)
        throw ErroXml(QString::fromLatin1(kMsgInterfaceNaoSuportada));
    tiraEspacosEntreElementos(elemento);
    if (!casa(elemento, QByteArray(raiz), QByteArray(uri)) || !elemento->ns)
        throw ErroXml(QString::fromLatin1(kMsgInterfaceNaoSuportada));
    documento->defineRaiz(fabrica(documento.get(), elemento));
    return documento;
}

std::shared_ptr<Documento> carregaDocumento(const QString &arquivo, const char *raiz, FabricaNo fabrica,
                                            const char *uri, ModoLeitura modo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroXml(mensagemDoParser(f.errorString(), 0, {}));
    const QByteArray bytes = f.readAll();
    return carregaDocumentoDeBytes(bytes, arquivo, raiz, fabrica, uri, modo);
}

} // namespace nfe
