#pragma once

#include "pdv/encerramento/LiberacaoFechamento.h"
#include "pdv/encerramento/ServicoEncerramento.h"

#include <QString>

#include <functional>

// The payment-form check of the closing, in the form the closing service registers its checks.
namespace pdv {

// What the release dialog answered (TFInfSenha.FSolicitaSenha): granted, and whether without a supervisor.
struct RespostaLiberacao
{
    bool concedida = false;
    bool semAlcada = true;
};
// The closing service's payment-form check: the client's forms loaded for the order's client; a form
// used and not allowed hands its warning and the reason kMotivoFormaPagamento to `liberacao` (the form
// shows the warning, then the release dialog with its supervisor button); refused silently unless the
// release is granted. VerificaLimite of `estado`, when given, takes the dialog's answer.
VerificacaoPagamento FVerificacaoFormasPagamento(
    std::function<RespostaLiberacao(const QString &aviso, const QString &motivo)> liberacao,
    LiberacoesFechamento *estado = nullptr);

} // namespace pdv
