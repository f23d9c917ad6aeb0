#pragma once

#include "shell/db/Conexao.h"
#include "shell/financeiro/Contabil.h"
#include "shell/financeiro/DadosFormula.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// The accounting entries of an invoicing (FGerarContabil): the operation's integration lines
// (INTCONTABILC/INTCONTABILI of the branch) each give two LANCCTB rows at once (TPCONTABPOSTERIOR
// "1") or one deferred CONTABILIZACAOFUTURA row ("2"), valued by formulas over the invoicing's data;
// the invoice then carries the entries' operation number (NFSAIDC.NUMORDCTB). All or nothing: any
// line that cannot be written fails the invoicing's transaction.
namespace faturamento {

inline const QString kMsgForaPeriodoContabilNF = QStringLiteral(
    "Data de Emissão fora do período de lançamentos!\rNão será realizada a integração contábil "
    "dessa(s) nota(s).");
inline const QString kMsgContaContabilNaoEncontradaNF =
    QStringLiteral("Não irá gerar Lançamentos na Contabilidade, porque a Conta Contábil de Crédito ou a de "
                   "Débito não foi encontrada!");
// The formula's error goes between the two halves.
inline const QString kMsgFormulaContabilNF = QStringLiteral(
    "Não irá realizar integração contábil para esta NF!\rMotivo: Não conseguiu calcular o valor "
    "do lançamento contábil (");
inline const QString kMsgFormulaContabilNFFim =
    QStringLiteral(").\rFavor verificar a validade dessa fórmula no cadastro de tipo de operações.");
inline const QString kMsgFalhaContabilNF = QStringLiteral("Não foi possível gerar a integração contábil \r");

// The rows a formula may name, each by its data set: the invoice header (NFSAIDC), the order (PEDIDOC
// with the client's NOME), the item the invoicing left current (PEDIDOI), the client (CLIENTE), the
// operation (CDOPERC) and the general parameters (PARACAD). Only these: a formula reads their fields
// and can name no other table, nor reach the database. The accounts' "AT" aliases read these rows
// and the client's accounts of the entries' company (COMPCLIENTE).
class DadosFormulaFatura : public shell::DadosFormula
{
public:
    DadosFormulaFatura();
};

// What the invoicing hands its accounting, after its last invoice.
struct EntradaContabilFatura
{
    QString codEmpresa; // the current branch
    QString codPedido, codCliente, codOper;
    bool geraCtb = false; // CDOPERC.GeraCtb "S"
    QDate dtEmissao;
    QString numNF, serie; // the order's last invoice
    // The PEDIDOI row the formulas see; none: the order's last item.
    std::optional<db::Linha> itemPedido;
};

// The formulas' rows of an invoicing.
DadosFormulaFatura PAbreDadosFormulaFatura(db::Conexao &conexao, const EntradaContabilFatura &entrada);

// One line's entry as FExtrai_IntContabilI leaves it.
struct LancamentoFatura
{
    QString codEmpresa;
    Decimal valor;
    QString codigoHis; // 5 digits
    QString historico;
    std::int64_t contaCredito = 0, contaDebito = 0;
};

// FExtrai_IntContabilI: the value, history and accounts of a line. A formula that cannot be computed
// or accounts not found throw ErroNegocio with the message why; a value of 0 answers at once (the
// line writes nothing, whatever its accounts). `porFilial`: PARACTB.ContasPorFilial "S".
LancamentoFatura FExtrai_IntContabilI(db::Conexao &conexao, const db::Linha &intContabilI,
                                      const DadosFormulaFatura &dados, const QString &codEmpresa,
                                      bool porFilial);

// The history text with its i-th placeholder replaced everywhere by the value of the i-th filled
// history formula; a placeholder whose formula gives nothing (or fails) stays as typed.
QString FPreencheHistoricoFatura(const QString &historico, const QStringList &formulas,
                                 const shell::IdentificadorFormula &identificador);

struct ResultadoContabilFatura
{
    QString numOrd;      // the entries' operation number, also in NFSAIDC.NUMORDCTB; empty when none
    int lancamentos = 0; // LANCCTB rows
    int futuros = 0;     // CONTABILIZACAOFUTURA rows
};

// FGerarContabil inside the invoicing's transaction (phase B, after the invoices): nothing unless
// the operation makes accounting; a TPCONTABPOSTERIOR other than "1" and "2" computes no line but
// still gives the invoice its number. An accounting date outside the period of a line's company, a
// formula, an account or an entry number that fails throws ErroNegocio ("Não foi possível gerar a
// integração contábil \r" + why) with the lines before it written: the invoicing drops them all,
// shows the text and commits the invoice without entries; lock conflicts go through for its unit to
// run again.
ResultadoContabilFatura FGerarContabil(db::Conexao &conexao, const shell::Sessao &sessao,
                                       const EntradaContabilFatura &entrada);

} // namespace faturamento
