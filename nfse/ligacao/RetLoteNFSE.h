#pragma once
// The batch answers: the sending ("EnviarLoteRpsResposta") and the batch situation
// ("ConsultarSituacaoLoteRpsResposta").

#include "nfse/ligacao/MensagemRetornoNFSE.h"

namespace nfse {

#define NFSE_PROPS_TXMLTRetEnviarLoteRpsResposta(A, T, B, N, X, C, I, S)                                     \
    B(NumeroLote) T(DataRecebimento) T(Protocolo) C(ListaMensagemRetorno, TXMLTRetListaMensagemRetorno)
NFSE_ELEMENTO(TXMLTRetEnviarLoteRpsResposta, nfe::TXMLNode)

// `Situacao` passes on as read, with no range check.
#define NFSE_PROPS_TXMLTRetConsultarSituacaoLoteRpsResposta(A, T, B, N, X, C, I, S)                          \
    B(NumeroLote) N(Situacao) C(ListaMensagemRetorno, TXMLTRetListaMensagemRetorno)
NFSE_ELEMENTO(TXMLTRetConsultarSituacaoLoteRpsResposta, nfe::TXMLNode)

std::shared_ptr<TXMLTRetEnviarLoteRpsResposta> LoadEnviarLoteRpsResposta(const QString &texto);
std::shared_ptr<TXMLTRetConsultarSituacaoLoteRpsResposta>
LoadConsultarSituacaoLoteRpsResposta(const QString &texto);

} // namespace nfse
