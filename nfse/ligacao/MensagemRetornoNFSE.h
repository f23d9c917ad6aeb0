#pragma once
// The message list every ABRASF answer carries: one pair shared by all answer groups.

#include "nfse/ligacao/ClassesNFSe.h"

namespace nfse {

#define NFSE_PROPS_TXMLTRetTcMensagemRetorno(A, T, B, N, X, C, I, S) T(Codigo) T(Mensagem) T(Correcao)
NFSE_ELEMENTO(TXMLTRetTcMensagemRetorno, nfe::TXMLNode)

#define NFSE_PROPS_TXMLTRetListaMensagemRetorno(A, T, B, N, X, C, I, S)                                      \
    I(MensagemRetorno, TXMLTRetTcMensagemRetorno)
NFSE_ELEMENTO(TXMLTRetListaMensagemRetorno, nfe::TXMLElementList<TXMLTRetTcMensagemRetorno>)

} // namespace nfse
