#pragma once
// The tax authority's replies: service status, batch send, batch receipt with its protocols,
// invoice status and cancellation. Read through the loaders below; values are the texts exactly as
// the reply holds them. Text meant for storage is `XMLOriginal()`, the file's own bytes.

#include "nfe/ligacao/Assinatura.h"

namespace nfe {

// ---- the authorisation protocol, shared by the batch receipt and the invoice status ----

#define NFE_PROPS_TXMLInfProt(A, T, C, CN, L, I, TI)                                                         \
    A(Id) T(tpAmb) T(verAplic) T(chNFe) T(dhRecbto) T(nProt) T(digVal) T(cStat) T(xMotivo)
NFE_ELEMENTO(TXMLInfProt, TXMLNode)

#define NFE_PROPS_TXMLTProtNFe(A, T, C, CN, L, I, TI) A(versao) C(infProt, TXMLInfProt) NFE_ASSINATURA(CN)
NFE_ELEMENTO(TXMLTProtNFe, TXMLNode)

NFE_LISTA(TXMLTProtNFeList, TXMLTProtNFe)

// ---- service status ----

#define NFE_PROPS_TXMLTRetConsStatServ(A, T, C, CN, L, I, TI)                                                \
    A(versao) T(tpAmb) T(verAplic) T(cStat) T(xMotivo) T(cUF) T(dhRecbto) T(tMed) T(dhRetorno) T(xObs)
NFE_ELEMENTO(TXMLTRetConsStatServ, TXMLNode)

// ---- batch send ----

#define NFE_PROPS_TXMLInfRec(A, T, C, CN, L, I, TI) T(nRec) T(dhRecbto) T(tMed)
NFE_ELEMENTO(TXMLInfRec, TXMLNode)

#define NFE_PROPS_TXMLTRetEnviNFe(A, T, C, CN, L, I, TI)                                                     \
    A(versao) T(tpAmb) T(verAplic) T(cStat) T(xMotivo) T(cUF) C(infRec, TXMLInfRec)
NFE_ELEMENTO(TXMLTRetEnviNFe, TXMLNode)

// ---- batch receipt ----

#define NFE_PROPS_TXMLTRetConsReciNFe(A, T, C, CN, L, I, TI)                                                 \
    A(versao)                                                                                                \
    T(tpAmb) T(verAplic) T(nRec) T(cStat) T(xMotivo) T(cUF) L(protNFe, TXMLTProtNFeList, TXMLTProtNFe)
NFE_ELEMENTO(TXMLTRetConsReciNFe, TXMLNode)

// ---- invoice status ----

#define NFE_PROPS_TXMLTRetConsSitNFe(A, T, C, CN, L, I, TI)                                                  \
    A(versao) T(tpAmb) T(verAplic) T(cStat) T(xMotivo) T(cUF) T(chNFe) C(protNFe, TXMLTProtNFe)
NFE_ELEMENTO(TXMLTRetConsSitNFe, TXMLNode)

// ---- cancellation ----

#define NFE_PROPS_TXMLInfCanc(A, T, C, CN, L, I, TI)                                                         \
    A(Id) T(tpAmb) T(verAplic) T(cStat) T(xMotivo) T(cUF) T(chNFe) T(dhRecbto) T(nProt)
NFE_ELEMENTO(TXMLInfCanc, TXMLNode)

#define NFE_PROPS_TXMLTRetCancNFe(A, T, C, CN, L, I, TI) A(versao) C(infCanc, TXMLInfCanc) NFE_ASSINATURA(CN)
NFE_ELEMENTO(TXMLTRetCancNFe, TXMLNode)

// ---- loaders: a file name in, the root object out; the root keeps its document alive ----

std::shared_ptr<TXMLTRetConsStatServ> LoadretConsStatServ(const QString &arquivo);
std::shared_ptr<TXMLTRetEnviNFe> LoadretEnviNFe(const QString &arquivo);
std::shared_ptr<TXMLTRetConsReciNFe> LoadretConsReciNFe(const QString &arquivo);
std::shared_ptr<TXMLTRetConsSitNFe> LoadretConsSitNFe(const QString &arquivo);
std::shared_ptr<TXMLTRetCancNFe> LoadretCancNFe(const QString &arquivo);

} // namespace nfe
