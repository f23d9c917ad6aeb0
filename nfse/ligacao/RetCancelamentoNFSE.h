#pragma once
// The cancellation answer ("CancelarNfseResposta"), read from the file the signer program writes.

#include "nfse/ligacao/MensagemRetornoNFSE.h"

namespace nfse {

#define NFSE_PROPS_TXMLTRetTcIdentificacaoNfse(A, T, B, N, X, C, I, S)                                       \
    B(Numero) T(Cnpj) T(InscricaoMunicipal) N(CodigoMunicipio)
NFSE_ELEMENTO(TXMLTRetTcIdentificacaoNfse, nfe::TXMLNode)

#define NFSE_PROPS_TXMLTRetTcInfPedidoCancelamento(A, T, B, N, X, C, I, S)                                   \
    A(Id) C(IdentificacaoNfse, TXMLTRetTcIdentificacaoNfse) T(CodigoCancelamento)
NFSE_ELEMENTO(TXMLTRetTcInfPedidoCancelamento, nfe::TXMLNode)

#define NFSE_PROPS_TXMLTRetTcPedidoCancelamento(A, T, B, N, X, C, I, S)                                      \
    C(InfPedidoCancelamento, TXMLTRetTcInfPedidoCancelamento) X(Signature, "dsig:Signature")
NFSE_ELEMENTO(TXMLTRetTcPedidoCancelamento, nfe::TXMLNode)

#define NFSE_PROPS_TXMLTRetTcConfirmacaoCancelamento(A, T, B, N, X, C, I, S)                                 \
    A(Id) C(Pedido, TXMLTRetTcPedidoCancelamento) T(DataHoraCancelamento)
NFSE_ELEMENTO(TXMLTRetTcConfirmacaoCancelamento, nfe::TXMLNode)

#define NFSE_PROPS_TXMLTRetTcCancelamentoNfse(A, T, B, N, X, C, I, S)                                        \
    A(versao) C(Confirmacao, TXMLTRetTcConfirmacaoCancelamento) X(Signature, "dsig:Signature")
NFSE_ELEMENTO(TXMLTRetTcCancelamentoNfse, nfe::TXMLNode)

#define NFSE_PROPS_TXMLTRetRetCancelamento(A, T, B, N, X, C, I, S)                                           \
    I(NfseCancelamento, TXMLTRetTcCancelamentoNfse)
NFSE_ELEMENTO(TXMLTRetRetCancelamento, nfe::TXMLElementList<TXMLTRetTcCancelamentoNfse>)

#define NFSE_PROPS_TXMLTRetCancelarNfseResposta(A, T, B, N, X, C, I, S)                                      \
    C(RetCancelamento, TXMLTRetRetCancelamento) C(ListaMensagemRetorno, TXMLTRetListaMensagemRetorno)
NFSE_ELEMENTO(TXMLTRetCancelarNfseResposta, nfe::TXMLNode)

// A missing, unreadable or malformed file raises the parser's error.
std::shared_ptr<TXMLTRetCancelarNfseResposta> LoadCancelarNfseResposta(const QString &arquivo);

} // namespace nfse
