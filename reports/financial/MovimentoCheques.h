#pragma once

#include "reports/common/Relatorio.h"

#include <QDate>

// The cheques the branches received (PRETERC) issued in a period: each as a credit while held or a
// debit once passed on, after the balance of those issued before and closed by the current balance.
namespace relatorios {

enum class TipoCheques
{
    AVista,
    PreDatado,
    Todos
};

struct FiltrosMvCheque
{
    QString empresaIni, empresaFim;
    QDate emissaoIni, emissaoFim, baixaIni, baixaFim;
    QString textoEmissaoIni, textoEmissaoFim; // as the fields show them
    Decimal valorIni, valorFim;               // 0 and 0: no value filter
    bool somenteBaixados = false;
    bool historicoCompleto = false; // the remark on a second line, whole
    bool marcarPreLiquidacao = false;
    TipoCheques tipo = TipoCheques::Todos;
};

inline const char kMsgSemCheques[] = "Não existem dados para os filtros informados!";
inline const char kMsgValorFinal[] = "Valor final não pode ser menor que o inicial.";

// "Valor final não pode ser menor que o inicial." when the end is below the start (a start above 0
// with the end 0 included); empty when the range stands.
QString FRecusaValores(const Decimal &ini, const Decimal &fim);

// The cheques issued before `antes` still held, less those passed on; a cheque without the mark is
// held, as the listing shows it.
Decimal FSaldoAnteriorCheques(db::Conexao &conexao, const QString &empresaIni, const QString &empresaFim,
                              const QDate &antes);

struct ChequePreLiquidacao
{
    QString codBanco, codAgen, conta, numCheque, sacado;
    QDate emissao, entrada;
    Decimal valor;
};
// True when a pre-liquidation holds a cheque with all eight values equal.
bool FVerificaChqPreLiq(db::Conexao &conexao, const ChequePreLiquidacao &cheque);

// The cheques of the filters, in issue, good-for date and number order.
db::Resultado FLeCheques(db::Conexao &conexao, const FiltrosMvCheque &f);

// The report (159 columns). No cheque gives SemDados before the job opens; a reprint of a saved
// page file asked by the destination prompt reprints it instead.
Desfecho PImprimeMvCheque(db::Conexao &conexao, const FiltrosMvCheque &f, Pagina &pagina,
                          const Andamento &andamento);

} // namespace relatorios
