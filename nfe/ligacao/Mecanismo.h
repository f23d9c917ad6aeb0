#pragma once
// Typed, read-mostly access to the NF-e XML documents over libxml2: element objects built lazily
// over the DOM nodes, child classes registered by name, owned lists and element lists.

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

struct _xmlNode;
struct _xmlDoc;

namespace nfe {

// The namespace of the national layout; also the default of PARANFE.PORTALFISCAL.
inline constexpr const char *kNamespaceNfe = "http://www.portalfiscal.inf.br/nfe";
// Real signatures stand in the XML-Signature namespace, not in the layout's.
inline constexpr const char *kNamespaceAssinatura = "http://www.w3.org/2000/09/xmldsig#";

inline constexpr const char *kMsgInterfaceNaoSuportada = "Interface not supported";
inline constexpr const char *kMsgNaoEhTextoUnico = "Element does not contain a single text node";
inline constexpr const char *kMsgItemTagNaoIniciada = "ItemTag property is not initialized";

class ErroXml : public std::runtime_error
{
public:
    explicit ErroXml(const QString &mensagem);
    QString mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

// What a read of an absent member does to the document in memory.
enum class ModoLeitura
{
    // An absent element or attribute read is added, empty, at the end of its parent (the issued NF-e
    // and the authority's replies, whose callers store the original bytes anyway).
    AcrescentaAusentes,
    // Reads leave the document as it was loaded: an absent element reads as an empty object of its
    // class kept aside, and only a write links it (and the absent parents above it) into the tree.
    SemAlterar,
};

class TXMLNode;
class Documento;
using FabricaNo = std::unique_ptr<TXMLNode> (*)(Documento *, _xmlNode *);

template <class T> std::unique_ptr<TXMLNode> fabricaDe(Documento *doc, _xmlNode *no);

// An element of a loaded document. Keeps no value: reads and writes go to the DOM.
class TXMLNode
{
public:
    TXMLNode(Documento *doc, _xmlNode *no) : doc_(doc), no_(no) {}
    TXMLNode(const TXMLNode &) = delete;
    TXMLNode &operator=(const TXMLNode &) = delete;
    virtual ~TXMLNode();

    QString LocalName() const;
    QString NamespaceURI() const;
    int ChildCount() const; // every child node, text included

    // The element's own text (the value of SignatureValue is read this way).
    QString Text() const;
    void SetText(const QString &valor);

    // The exact bytes the document was loaded from: what goes to a file or the database, so that
    // elements a read appended in memory never reach them.
    QByteArray XMLOriginal() const;

    // Runtime operations the element classes stand on.
    QString lerTexto(const char *nome);
    void gravaTexto(const char *nome, const QString &valor);
    QString lerAtributo(const char *nome);
    void gravaAtributo(const char *nome, const QString &valor);
    // The first child of that name in `uri` (the parent's namespace when null). When absent: created
    // at the end, or, in a document read without changes, an empty object outside the tree.
    TXMLNode *filho(const char *nome, const char *uri = nullptr);
    template <class T> T *filhoComo(const char *nome, const char *uri = nullptr)
    {
        return comoInterface<T>(filho(nome, uri));
    }

    template <class T> static T *comoInterface(TXMLNode *no)
    {
        if (!no)
            return nullptr;
        auto *t = dynamic_cast<T *>(no);
        if (!t)
            throw ErroXml(QString::fromLatin1(kMsgInterfaceNaoSuportada));
        return t;
    }

    // The objects of the element children, in document order.
    const std::vector<TXMLNode *> &filhos();

    _xmlNode *no() const { return no_; }
    Documento *documento() const { return doc_; }

protected:
    // Runs once right after the object is built: registrations, then lists, then the base's.
    virtual void AfterConstruction() {}
    void RegisterChildNode(const char *nome, FabricaNo fabrica, const char *uri = nullptr);

private:
    template <class T> friend std::unique_ptr<TXMLNode> fabricaDe(Documento *, _xmlNode *);
    friend class TXMLNodeCollection;

    struct Registro
    {
        QByteArray nome;
        QByteArray uri; // empty: the registering element's namespace
        FabricaNo fabrica;
    };
    struct Filho
    {
        _xmlNode *no;
        std::unique_ptr<TXMLNode> objeto;
    };

    void constroiFilhos();
    std::unique_ptr<TXMLNode> constroi(_xmlNode *no) const;
    TXMLNode *acrescenta(_xmlNode *novo, _xmlNode *antes);
    void retira(TXMLNode *filho);
    TXMLNode *procura(const char *nome, const char *uri);
    _xmlNode *novoElemento(const char *nome, const char *uri) const;
    TXMLNode *filhoParaGravar(const char *nome);
    // Links an object kept aside (and its parents kept aside) into the tree, before a write.
    void materializa();
    bool semAlterar() const;

    Documento *doc_;
    _xmlNode *no_;
    std::vector<Registro> registros_;
    std::optional<std::vector<Filho>> filhos_;
    std::vector<TXMLNode *> vista_;
    // Absent children read in a document read without changes: elements outside the tree.
    std::vector<Filho> aparte_;
    TXMLNode *paiAparte_ = nullptr;
};

template <class T> std::unique_ptr<TXMLNode> fabricaDe(Documento *doc, _xmlNode *no)
{
    auto objeto = std::make_unique<T>(doc, no);
    static_cast<TXMLNode *>(objeto.get())->AfterConstruction();
    return objeto;
}

using EhItem = bool (*)(TXMLNode *);
template <class T> bool ehItemDe(TXMLNode *no)
{
    return dynamic_cast<T *>(no) != nullptr;
}

// The items of a list: children of the holder with the item's local name and of the item class.
// An owned list shares its owner's element; an element list holds its own.
class TXMLNodeCollection
{
public:
    TXMLNodeCollection(const TXMLNodeCollection &) = delete;
    TXMLNodeCollection &operator=(const TXMLNodeCollection &) = delete;
    virtual ~TXMLNodeCollection() = default;

    int Count() const;
    TXMLNode *Nodes(int indice) const;
    void Clear();

protected:
    TXMLNodeCollection() = default;
    TXMLNodeCollection(TXMLNode *dono, QByteArray itemTag, EhItem ehItem)
        : dono_(dono), itemTag_(std::move(itemTag)), ehItem_(ehItem)
    {
    }
    void defineDono(TXMLNode *dono) { dono_ = dono; }
    void SetItemTag(const char *tag) { itemTag_ = tag; }
    void SetItemInterface(EhItem ehItem) { ehItem_ = ehItem; }
    // -1 appends after the holder's last child; otherwise before the child node at that position.
    TXMLNode *AddItem(int posicao);

private:
    std::vector<TXMLNode *> itens() const;

    TXMLNode *dono_ = nullptr;
    QByteArray itemTag_;
    EhItem ehItem_ = nullptr;
};

// Typed face of a list whose items are objects of `T`.
template <class T> class TXMLListaDe : public TXMLNodeCollection
{
public:
    T *Add() { return TXMLNode::comoInterface<T>(AddItem(-1)); }
    T *Insert(int posicao) { return TXMLNode::comoInterface<T>(AddItem(posicao)); }
    T *operator[](int indice) const { return TXMLNode::comoInterface<T>(Nodes(indice)); }
    T *item(int indice) const { return (*this)[indice]; }
    T *Item(int indice) const { return (*this)[indice]; }

protected:
    using TXMLNodeCollection::TXMLNodeCollection;
};

// A list created and held by its owner over the owner's own element.
template <class Item> class TXMLListaPropria : public TXMLListaDe<Item>
{
public:
    TXMLListaPropria(TXMLNode *dono, const char *itemTag) : TXMLListaDe<Item>(dono, itemTag, &ehItemDe<Item>)
    {
    }
};

// An element whose own children are the items of `Item`.
template <class Item> class TXMLElementList : public TXMLNode, public TXMLListaDe<Item>
{
public:
    TXMLElementList(Documento *doc, _xmlNode *no) : TXMLNode(doc, no) { this->defineDono(this); }
};

// An element list of plain text items (generic nodes).
class TXMLTextList : public TXMLNode, public TXMLNodeCollection
{
public:
    TXMLTextList(Documento *doc, _xmlNode *no) : TXMLNode(doc, no) { defineDono(this); }
    QString item(int indice) const { return Nodes(indice)->Text(); }
    TXMLNode *Add(const QString &texto);
    TXMLNode *Insert(int posicao, const QString &texto);
};

// A loaded document: the DOM, the tree of objects, the bytes it was read from.
class Documento
{
public:
    Documento(_xmlDoc *doc, QByteArray original, ModoLeitura modo = ModoLeitura::AcrescentaAusentes);
    Documento(const Documento &) = delete;
    Documento &operator=(const Documento &) = delete;
    ~Documento();

    const QByteArray &original() const { return original_; }
    TXMLNode *raiz() const { return raiz_.get(); }
    void defineRaiz(std::unique_ptr<TXMLNode> raiz) { raiz_ = std::move(raiz); }
    _xmlDoc *xml() const { return doc_; }
    ModoLeitura modo() const { return modo_; }
    // The document as it stands in memory, serialised (what reads must leave unchanged).
    QByteArray serializado() const;

private:
    _xmlDoc *doc_;
    QByteArray original_;
    ModoLeitura modo_;
    std::unique_ptr<TXMLNode> raiz_;
};

// Parses a file safely (no network, no DTD loading, no entity declarations, libxml2's size
// limits) and binds its document element as `fabrica` when its name is `raiz` in the namespace
// `uri` (the layout's unless told); otherwise "Interface not supported".
std::shared_ptr<Documento> carregaDocumento(const QString &arquivo, const char *raiz, FabricaNo fabrica,
                                            const char *uri = kNamespaceNfe,
                                            ModoLeitura modo = ModoLeitura::AcrescentaAusentes);
std::shared_ptr<Documento> carregaDocumentoDeBytes(const QByteArray &bytes, const QString &nome,
                                                   const char *raiz, FabricaNo fabrica,
                                                   const char *uri = kNamespaceNfe,
                                                   ModoLeitura modo = ModoLeitura::AcrescentaAusentes);

// The root as its class, sharing ownership of its document: the root alone keeps it alive.
template <class Raiz> std::shared_ptr<Raiz> raizDe(const std::shared_ptr<Documento> &doc)
{
    Raiz *objeto = TXMLNode::comoInterface<Raiz>(doc->raiz());
    return std::shared_ptr<Raiz>(doc, objeto);
}

template <class Raiz>
std::shared_ptr<Raiz> carregaRaiz(const QString &arquivo, const char *raiz,
                                  ModoLeitura modo = ModoLeitura::AcrescentaAusentes)
{
    return raizDe<Raiz>(carregaDocumento(arquivo, raiz, &fabricaDe<Raiz>, kNamespaceNfe, modo));
}

template <class Raiz>
std::shared_ptr<Raiz> carregaRaizDeBytes(const QByteArray &bytes, const QString &nome, const char *raiz,
                                         ModoLeitura modo = ModoLeitura::AcrescentaAusentes)
{
    return raizDe<Raiz>(carregaDocumentoDeBytes(bytes, nome, raiz, &fabricaDe<Raiz>, kNamespaceNfe, modo));
}

} // namespace nfe
