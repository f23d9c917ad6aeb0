#pragma once

#include "pdv/encerramento/EstadoEncerramento.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QString>

// A quote may have been made for one way of paying; the payment tabs that would take the order
// another way refuse to open for it.
namespace pdv {

// PARACAD's payment forms of the post-dated cheque, the agreement and the receivables quotes; an
// empty one is compared with nothing.
struct FormasOrcamento
{
    QString chPre, conv, receb;
};
FormasOrcamento FCarregaFormasOrcamento(db::Conexao &conexao);

// The tab being opened.
enum class AbaOrcamento
{
    Cheque,
    Receber,
    Deposito,
};

// Refused when the order came from a quote whose payment form belongs to another tab.
shell::Recusa FVerificaFormaOrcamento(const PedidoEncerramento &pedido, const FormasOrcamento &formas,
                                      AbaOrcamento aba);

} // namespace pdv
