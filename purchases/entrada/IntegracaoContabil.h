#pragma once

#include "shell/db/Conexao.h"
#include "shell/financeiro/DadosFormula.h"
#include "shell/nucleo/Respostas.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

// The accounting of a finalised entry (PIntegraContabil): the operation's integration lines (INTCONTABILC /
// INTCONTABILI of the branch) each give two LANCCTB rows at once (TPCONTABPOSTERIOR "1": credit sequence 0,
// debit 1) or one deferred CONTABILIZACAOFUTURA row ("2"), valued by formulas over the entry's rows; a FOB
// freight bill gets its own pair. Inside the finalisation's transaction: any line that cannot be written, and
// a freight posting that fails, throws and the whole finalisation is rolled back. The balances follow
// LANCCTB's triggers.
namespace compras {

inline const QString kMsgForaPeriodoContabilEntrada = QStringLiteral(
    "Data de Emissão fora do período de lançamentos!\rNão será realizada a integração contábil "
    "dessa liquidação.");
inline const QString kMsgFormulaContabilEntrada = QStringLiteral(
    "Não irá realizar integração Contábil para este documento !\rMotivo: Não conseguiu calcular o "
    "Valor do Lançamento Contábil (");
inline const QString kMsgFormulaContabilEntradaFim =
    QStringLiteral(").\rFavor verificar a validade dessa Fórmula no cadastro de Tipo de Operações.");
inline const QString kMsgContaContabilEntrada = QStringLiteral(
    "Não irá gerar Lançamentos na Contabilidade, porque a Conta Contábil de Crédito ou a de Débito "
    "não foi encontrada.");
inline const QString kMsgFreteContabil =
    QStringLiteral("Atenção!\rNão foi possível gerar contabilidade do Frete ");

// The rows the entry's formulas may name (TAB_<set>.<field>): the header (NFENTRC), the supplier (FORNECE and
// its branch data COMPFORNECE), the carrier (TRANSPT), the operation (CDOPERC) and PARACTB.
class DadosFormulaEntrada : public shell::DadosFormula
{
public:
    DadosFormulaEntrada();
};

// The entry as its accounting reads it.
struct EntradaContabil
{
    QString codEmpresa; // the current branch
    QString codFornec, numeroNf, numOrd, codOper;
    QDate dtEntrada;
    bool geraCtb = false; // CDOPERC.GERACTB "S"
    QString cifFob, codTranspt, numeroConhec;
    Decimal freteConhec;
};

// "ddmmyy" of the movement date and the time "hhmmss": 12 characters.
QString FDataHoraContabil(const shell::Sessao &sessao, const QTime &hora);

// The earlier postings of the entry taken away: its LANCCTB rows (through the balance triggers) and its
// deferred rows, in every branch its lines were routed to (the entry's NUMORD and invoice number find them).
void PExcluiContabilEntrada(db::Conexao &conexao, const EntradaContabil &e);

struct ResultadoContabil
{
    int lancamentos = 0; // LANCCTB rows
    int futuros = 0;     // CONTABILIZACAOFUTURA rows
};

// PIntegraContabil inside the caller's transaction: what an earlier finalisation posted goes first (whatever
// the mode). A missing account of an immediate posting is asked (shell::ErroPedidoConta) and taken from
// `escolhas` on the next run.
ResultadoContabil PIntegraContabil(db::Conexao &conexao, const shell::Sessao &sessao,
                                   const EntradaContabil &e, const shell::Respostas *escolhas = nullptr);

} // namespace compras
