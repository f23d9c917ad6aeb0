#pragma once

#include "pdv/encerramento/EstadoEncerramento.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// A run of consecutively numbered cheques of one account (six monthly pre-dated cheques, say), built
// as grid rows, checked and put into the closing's cheque list.
namespace pdv {

inline const QString kMsgChequeBaixado =
    QStringLiteral("Não é possível utilizar este cheque, pois o mesmo já está baixado.");
// The list holds kMaxCheques; %1 is how many entries are still free.
inline const QString kMsgListaChequesCheia =
    QStringLiteral("A lista de cheques deste encerramento comporta no máximo 100 cheques.\r"
                   "Entradas livres: %1.");

// One row of the run's grid, as texts: the value "###,##0.00", the date "dd/mm/yyyy".
struct LinhaIncCheq
{
    QString numero{};
    QString data{};
    QString valor{};
    QString codBanco{};
    QString nomeBanco{};
    QString codAgen{};
    QString conta{};
    bool operator==(const LinhaIncCheq &) const = default;
};

// What the cheque tab holds when the run is asked for.
struct DadosTabCheque
{
    QString codCliente{};
    QString cgccpf{};
    QString sacado{};
    QString dtEmissao{}; // "dd/mm/yyyy"
    QString codBanco{};
    QString nomeBanco{};
    QString codAgen{};
    QString conta{};
};

// "###,##0.00" with "." for thousands and "," for decimals, and back (every "." removed).
QString FValorIncCheq(const Decimal &valor);
std::optional<Decimal> FLeValorIncCheq(const QString &texto);

// BtIncCheqClick: one row per number from `inicial` to `final`, dated `base` plus a calendar month
// per row (a day the month lacks becomes its last), each worth `valor`, or with `valor` 0 the total
// split in cents with the remainder on the first row. `livres`: the list's free entries; a longer run
// is refused. The refusal names the field to focus and clears the numbers when they are crossed.
struct GeracaoCheques : shell::Recusa
{
    std::vector<LinhaIncCheq> linhas;
};
GeracaoCheques FGeraCheques(const QString &inicial, const QString &final, const QDate &base,
                            const Decimal &valor, const Decimal &total, const DadosTabCheque &tab,
                            int livres);

// The list's free entries (a replaced entry keeps its place).
int FChequesLivres(const EstadoEncerramento &e);

// PTotalizaCheques: the values of the rows, what is left of `total`, and the warning when the
// cheques exceed it.
struct TotaisIncCheq
{
    Decimal totalCheques;
    Decimal restante;
    QString aviso; // "Valor total dos cheques maior que total da venda." when negative
};
TotaisIncCheq PTotalizaCheques(const std::vector<LinhaIncCheq> &linhas, const Decimal &total);

// The date cell left with Enter: completed and normalised, or refused (the cell to be emptied).
struct DataIncCheq : shell::Recusa
{
    QString data; // "dd/mm/yyyy"
};
DataIncCheq FDataLinhaIncCheq(const QString &texto, const QDate &movimento, int anoBase);

// FValidaDatas: every dated row completed (in place) and not before the movement date. `linha` is
// the row refused; `vazia` says the grid holds no cheque (the form starts again).
struct ValidacaoDatasIncCheq : shell::Recusa
{
    int linha = -1;
    bool vazia = false;
};
ValidacaoDatasIncCheq FValidaDatas(std::vector<LinhaIncCheq> &linhas, const QDate &movimento, int anoBase);

// The rows due later than the movement date and their sum; the sale type that takes only cash refuses
// them ("O tipo de venda usado só permite vendas à vista.").
struct PreDatadosIncCheq : shell::Recusa
{
    Decimal soma;
};
PreDatadosIncCheq FPreDatados(const std::vector<LinhaIncCheq> &linhas, const QDate &movimento,
                              bool somenteAVista);

// FVerificaLimiteCredito under PARAFAT.ChecaLimiteClienteCheque ("S" or "P"): the free credit by
// PCREDITODISPONIVEL against the value plus what is already to cover. Runs inside whatever
// transaction the connection holds and never ends it. With "S" and not yet released the refusal
// asks for the release password (`pedeSenha`); with "P" it is final.
struct LimiteCheque : shell::Recusa
{
    bool pedeSenha = false;
};
LimiteCheque FVerificaLimiteCredito(db::Conexao &conexao, const shell::Sessao &sessao, const QString &regra,
                                    const QString &codCliente, const Decimal &valor, const Decimal &aCobrir,
                                    bool liberado);

// How FGravaCheques learns of a stored cheque: its LANCADO, nullopt when PRETERC has none.
using ChequeGravado = std::function<std::optional<QString>(const ChequeEncerramento &)>;
// The clerk's Yes to a question.
using PerguntaCheque = std::function<bool(const QString &)>;

// LANCADO of the stored cheque of the branch with the entry's bank, agency, account and number
// (as typed); nullopt when there is none.
std::optional<QString> FLancadoPreTerc(db::Conexao &conexao, const QString &codEmpresa,
                                       const ChequeEncerramento &cheque);

// FGravaCheques: each row becomes a cheque of the tab's client and issuer. A stored cheque asks to be
// replaced (its row deleted with the closing's writes) and a settled one refuses the run; a live
// entry of the list with the same bank, agency, account and number asks to be overwritten in place;
// No skips the row. The totals and the amount paid move by the difference of the list's sums, and the
// change is computed again. A refusal leaves the state as it was.
shell::Recusa FGravaCheques(EstadoEncerramento &e, const std::vector<LinhaIncCheq> &linhas,
                            const DadosTabCheque &tab, const ChequeGravado &gravado,
                            const PerguntaCheque &pergunta);

} // namespace pdv
