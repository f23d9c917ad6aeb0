#pragma once

#include "pdv/encerramento/EstadoEncerramento.h"
#include "pdv/encerramento/FormasPagamentoEncerramento.h"
#include "pdv/encerramento/PortaEncerramento.h"
#include "pdv/encerramento/ServicoEncerramento.h"

#include "shell/db/Conexao.h"
#include "shell/financeiro/Contabil.h"
#include "shell/nucleo/Sessao.h"

#include <QString>

#include <functional>

// Every check and payment writer of the sale closing, registered at once on its service, so that the
// list reads in the order the closing runs them.
namespace pdv {

// What only the closing form can do for its steps.
struct DialogosEncerramento
{
    // The warning of a payment form the client may not use, then the release dialog with the reason.
    std::function<RespostaLiberacao(const QString &aviso, const QString &motivo)> liberaFormaPagamento;
    // The order printed once the sale is committed.
    std::function<void(const ChavePedido &)> imprime;
};

// The sale above PARAFAT.VlrMaximoPDV (FChecaLimiteValor on the post-dated cheques and receivables,
// the amount left owed): the question whether
// to type the release password (asked through `respostas.respostas`: unanswered, the closing refuses
// with it); Yes opens the release of reason kMotivoLimiteValor (`respostas.liberacao`). No, or a
// release not granted, refuses silently. `respostas` outlives the service's closings.
VerificacaoPagamento FVerificacaoLimiteValor(const RespostasEncerramento &respostas);

// Before the transaction: the cash-sale type, the maximum sale value (with post-dated cheques or
// receivables), the client's payment forms, the instalment's minimum. Inside it: the instalments of an
// operation without receivables, cheques, receivables, agreements, deposit, financing, the stock check,
// credits, the exchange, the change as credit, the cheques' totals, the accounting. After the commit:
// the printout.
void montaPassosEncerramento(ServicoEncerramento &servico, db::Conexao &conexao, const shell::Sessao &sessao,
                             const EstadoEncerramento &estado, const CamposEncerramento &campos,
                             const DadosEncerramento &dados, const RespostasEncerramento &respostas,
                             const DialogosEncerramento &dialogos);

} // namespace pdv
