#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Respostas.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

// Accounting helpers: the integration rows, entry numbers, balances and the
// stored cost and price formulas.
namespace shell {

// FLocaliza_IntContabil: INTCONTABILC and INTCONTABILI of the branch and operation, every column of the
// lines (their history formulas are as many as the table has); true when both have rows.
bool FLocaliza_IntContabil(db::Conexao &conexao, const QString &codEmpresa, const QString &codOper,
                           db::Resultado &intContabilC, db::Resultado &intContabilI);

// Opens INTCONTACTI on the mapping code; any branch when not `porFilial`.
bool FAbreIntContaCtI(db::Conexao &conexao, db::Resultado &intContaCtI, const QString &codEmpresa,
                      const QString &codConta, bool porFilial);
// The value of a field of a dataset of the calling form ("AT" rows); empty when the dataset or
// the field is not there.
using CampoDoForm = std::function<std::optional<db::Valor>(const QString &tabela, const QString &campo)>;
// The reduced account a mapping row stands for, by its TIPOCODCONTA ("CR", "AC", "AT"). A row of
// another branch, or one without a valid account, gives false and leaves `contaRedu` unchanged;
// a misconfigured row adds its warning to `avisos`.
bool FContaReduzidaIntegracao(const db::Linha &intContaCtI, const CampoDoForm &form, bool porFilial,
                              std::int64_t &contaRedu, const QString &codEmpresa, std::vector<Aviso> &avisos);
// The account the clerk picks for a missing side: from the branch's accounts of that nature
// (natLancamentos "D" or "C") in the list's order `ordem`, after `avisos` (the mapping rows' warnings
// met so far, then the request for the side). The pick is the reduced code.
struct PedidoConta
{
    QString codEmpresa, natLancamentos;
    int ordem = 0;
    std::vector<Aviso> avisos;
    // The pick's key among a unit's answers (Respostas::escolha).
    QString chave() const { return QStringLiteral("conta|") + natLancamentos + u'|' + codEmpresa; }
};
// A pick not answered yet: the unit rolls back and refuses naming it; the form picks and runs the
// unit again with the reduced code in its Respostas (Respostas::escolhe, nullopt for a cancel).
class ErroPedidoConta : public ErroPergunta
{
public:
    explicit ErroPedidoConta(PedidoConta pedido)
        : ErroPergunta(pedido.avisos.empty() ? QString() : pedido.avisos.back().texto),
          m_pedido(std::move(pedido))
    {
    }
    const PedidoConta &pedido() const { return m_pedido; }

private:
    PedidoConta m_pedido;
};
// The credit and debit accounts of an integration row (its CREDITO and DEBITO mapping codes);
// with `perguntar`, the missing ones are taken from the picks in `escolhas`, debit first, and a pick
// not made yet throws ErroPedidoConta. True when both are known. The mapping rows' warnings not
// shown with a pick are left in `avisos` for the form.
bool FValidaContasLancamento(db::Conexao &conexao, const db::Linha &integRow, const CampoDoForm &form,
                             const QString &codEmpresa, bool porFilial, bool perguntar,
                             std::int64_t &contaCredito, std::int64_t &contaDebito,
                             std::vector<Aviso> &avisos, const Respostas *escolhas = nullptr);

// One side of an accounting entry, as PAtualizaSaldoContabil passes it.
struct LancamentoCtb
{
    QString codEmpresa;
    std::int64_t numeroLanc = 0;
    std::int64_t sequencia = 0;
    QDate dtLanc;
    std::int64_t contaRedu = 0;
    QString contaAnal;
    QString natureza;
    Decimal valorLanc;
};
// ATUALIZA_SALDOSCB for an entry being included ("I", `novo`), altered ("A", both) or excluded
// ("E", `antigo`). Errors reach the caller.
void PAtualizaSaldoContabil(db::Conexao &conexao, const QString &operacao, const LancamentoCtb &antigo,
                            const LancamentoCtb &novo);

// Accepted when the date lies in the branch's open accounting period (FILIAIS.LANCINICIO to
// LANCFIM) or the branch is unknown; else refused with `mensagem` (box "Informação! ").
Recusa FDataNoPeriodoContabil(db::Conexao &conexao, const QString &codEmpresa, const QDate &data,
                              const QString &mensagem);

// "yyyymm" of a date text; empty for an invalid one.
QString FAnoMes(const QString &data);
// GEN_ID(G_NLANCCTB, 1). Errors reach the caller (an entry numbered 0 is never written).
std::int64_t FProximoLancamentoCtb(db::Conexao &conexao);
// A value in a formula: a number, an integer, a text, or nothing (a NULL field: 0 in arithmetic,
// empty when joined to a text).
using ValorFormula = std::variant<std::monostate, Decimal, std::int64_t, QString>;
// Gives the value of a name of the formula ("TAB_PEDIDOC.TOTALPEDIDO", "MF_PRECONF") and of the
// arguments it was written with (empty without a list); empty when the name is unknown. It may
// throw to refuse a use (an argument list where none is taken).
using IdentificadorFormula = std::function<std::optional<ValorFormula>(
    const QString &nome, const std::vector<ValorFormula> &parametros)>;
// Evaluates a formula: numbers ("1.5" or "1,5"), texts in single quotes, names (letters, digits,
// "_" and "." for dataset-dot-field), a name with arguments "NOME(a; b)" (";" or "," between
// them), + - * / ^, parentheses and unary minus; "+" with a text on either side joins texts. The
// names are resolved by `identificador`. No file, process or database is reached. Returns the
// value as text: a number with a decimal comma, an integer in digits, a text as it is. Any error
// is an ErroNegocio "A Fórmula "..." não pôde ser calculada devido ao seguinte Erro:\r" + the
// reason.
QString FCalculaFormula(const QString &formula, const IdentificadorFormula &identificador);

// The placeholders of an entry's history text, in order, each with its "*": a "*" starts one and a
// blank, ".", "!", "?", "," or ";" ends it (not part of it), another "*" starts it again; one open
// at the end runs to the end, trimmed. The sale closing's and the invoicing's histories fill them with their
// formulas' values.
QStringList FMarcadoresHistorico(const QString &texto);

// The current row of a dataset a formula may name, by its name in upper case; null when there
// is none.
using TabelasFormula = std::function<const db::Linha *(const QString &tabela)>;
// The resolver of the sale, invoicing and entry formulas: TAB_<dataset>.<field> (upper-cased,
// the "TAB_" prefix removed, split at the first ".", the field trimmed) gives the field of that
// row: a number, an integer, a text, a date or time as its text; other types, an unknown dataset
// or field, or a name without a field are unknown. A name written with arguments is refused with
// "Identifier <name> does not require parameters".
IdentificadorFormula identificadorTabelas(TabelasFormula tabelas);

} // namespace shell
