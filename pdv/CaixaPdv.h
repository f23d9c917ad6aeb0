#pragma once

#include "shell/db/EscopoTransacao.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Respostas.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

// The cash-book entries of a counter sale: the cash received and the change given, written inside
// the save's or the closing's transaction.
namespace pdv {

// FDataNoPeriodoCaixa: for an operation whose INTCXA is "2" or "3", whether the date lies within
// the branch's cash period (PERICXA DATAINI..DATAFIM, both included; a branch without one has none);
// true for any other INTCXA.
bool FDataNoPeriodoCaixa(db::Conexao &conexao, const QString &filial, const QString &intCxa,
                         const QDate &data);

struct LancamentoCaixaPdv
{
    QString tipo; // "C" cash received, anything else ("D") change given
    Decimal valor;
    QString codPedido; // the order number as the screen shows it
    QDate dataPedido;
    QString nomeCliente; // the client name under the grid
    QString codOper;
};

struct ResultadoCaixaPdv
{
    QString numOrd; // the 12-digit operation number of the row written; empty when none
    QString aviso;  // "Tipo de operação não cadastrado." when the operation is missing
};

// PGeraCxa: nothing with PARAPDV.FINANCEIROSEMCAIXACHECKOUT "S"; otherwise, for an operation with
// INTCXA "2" (or "3" and the answer in `respostas` Yes to cash received), one MOVIMEN row on
// PARAFAT.CTACXAVDVISTA (cash) or PARAFAT.CONTACXTROCO (change) with the history "Ref.PDV: " or
// "Ref. Troco PDV: " + number, date and client (50 characters), NUMDOCORIG "55" + the number,
// LANCAVULSO "N" for change or when the order has receivables, and its integration row. Throws
// ErroNegocio for an empty account, a working date outside the cash period and a branch whose
// balance was never started (SALDOST), and shell::ErroPergunta while the question has no answer:
// the caller rolls its transaction back.
inline const QString kPerguntaCaixaDinheiro =
    QStringLiteral("Deseja gerar caixa para o valor pago em dinheiro?");
ResultadoCaixaPdv PGeraCxa(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                           const LancamentoCaixaPdv &l, const shell::Respostas &respostas);

} // namespace pdv
