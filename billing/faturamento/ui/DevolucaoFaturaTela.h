#pragma once

#include "billing/faturamento/DevolucaoFatura.h"
#include "shell/db/Conexao.h"

#include <optional>

class QWidget;

namespace faturamento {

// Before the invoicing's transaction, for a return: the credit beyond the returned order
// (FConfirmaCreditoDevolucao; No stops), then the settlement's questions (FPerguntasDevolucao): the
// abatement in the returned sale's title, the credit instead of a cash refund, and for a purchase return
// that cannot be abated the warning and the supervisor ("Senha Alçada"; refused, "Botão cancelar
// selecionado." and the invoicing stops). The answers go to PGerarReceberDevol and
// PGerarDescontoPagarDevol; nothing when the invoicing stops.
std::optional<RespostasDevolucao> FPerguntaDevolucao(db::Conexao &conexao, const EntradaDevolucao &entrada,
                                                     QWidget *parent = nullptr);

} // namespace faturamento
