#pragma once
// The ABRASF answers over the NF-e binding runtime: the answer namespace, the two value kinds the
// NF-e replies do not have (integer codes and 8-bit numbers), the loaders from text and from a
// file, and the XML text of a node, both as it stands in memory and as the answer brought it.

#include "nfe/ligacao/Classes.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace nfse {

// The target namespace of the ABRASF answer schema the bindings follow.
inline constexpr const char *kNamespaceAbrasf = "http://www.abrasf.org.br/nfse.xsd";

// "Could not convert variant of type (%s) into type (%s)"
inline constexpr const char *kMsgConversaoVariant = "Could not convert variant of type (%1) into type (%2)";

// An integer code: empty (or absent) is a null value and a number outside 32 bits or with letters
// is refused, both with the conversion text.
int FLeInteiroNFSe(nfe::TXMLNode *no, const char *nome);
void PGravaInteiroNFSe(nfe::TXMLNode *no, const char *nome, int valor);
QByteArray FLeTexto8NFSe(nfe::TXMLNode *no, const char *nome);
void PGravaTexto8NFSe(nfe::TXMLNode *no, const char *nome, const QByteArray &valor);

// The element with everything below it, as the document holds it now (elements appended by reads
// of absent ones included); the namespace it uses is declared on it.
QString FXmlDoNo(nfe::TXMLNode *no);
// The same element as the answer brought it, byte for byte in its content: what is stored. Empty
// for an element the answer did not have.
QString FXmlOriginalDoNo(nfe::TXMLNode *no);

std::shared_ptr<nfe::Documento> carregaRespostaDeTexto(const QString &texto, const char *raiz,
                                                       nfe::FabricaNo fabrica);

template <class Raiz> std::shared_ptr<Raiz> carregaRaizDeTexto(const QString &texto, const char *raiz)
{
    auto doc = carregaRespostaDeTexto(texto, raiz, &nfe::fabricaDe<Raiz>);
    Raiz *objeto = nfe::TXMLNode::comoInterface<Raiz>(doc->raiz());
    return std::shared_ptr<Raiz>(doc, objeto);
}

template <class Raiz> std::shared_ptr<Raiz> carregaRaizDeArquivo(const QString &arquivo, const char *raiz)
{
    auto doc = nfe::carregaDocumento(arquivo, raiz, &nfe::fabricaDe<Raiz>, kNamespaceAbrasf);
    Raiz *objeto = nfe::TXMLNode::comoInterface<Raiz>(doc->raiz());
    return std::shared_ptr<Raiz>(doc, objeto);
}

// The hosted text list of a signed NFS-e: its items are direct children of the holder.
class TXMLTRetString_List : public nfe::TXMLNodeCollection
{
public:
    TXMLTRetString_List(nfe::TXMLNode *dono, const char *itemTag) : TXMLNodeCollection(dono, itemTag, nullptr)
    {
    }
    nfe::TXMLNode *Add(const QString &valor);
    nfe::TXMLNode *Insert(int posicao, const QString &valor);
    QString Items(int indice) const { return Nodes(indice)->Text(); }
};

} // namespace nfse
