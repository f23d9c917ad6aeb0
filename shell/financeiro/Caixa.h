#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>

// The cash ledger MOVIMEN and the cash and bank balances. The writer runs inside the caller's
// transaction and never commits.
namespace shell {

struct MovimentoCaixa
{
    QString codEmpresa;
    QString dtMovimento; // "dd/mm/yyyy"; empty or the empty mask "  /  /    ": the session's date
    QString contaCx;
    QString historico;
    QString numOrd;
    QString dc; // "D" money out, "C" money in
    QString numDocOrig;
    QString lancAvulso; // "S" typed by hand, "N" made by a document
    Decimal valorMov;
    QString codEmpresaDespesa; // empty: the booking branch
    QString simulado;
    QString centroCusto;
    QString codTurno;
};

// The next order number of the cash and bank ledgers (PGERANUMORD), 12 digits.
QString FProximoNumOrd(db::Conexao &conexao);

// Order numbers drawn ahead in one round trip by a writer about to take rows other workstations
// wait on: FProximoNumOrd on the same connection hands them out first, in order, while this
// lives. Numbers left unused are skipped, as a rolled-back writer's are.
class ReservaNumOrd
{
public:
    ReservaNumOrd(db::Conexao &conexao, int quantidade);
    ~ReservaNumOrd();
    ReservaNumOrd(const ReservaNumOrd &) = delete;
    ReservaNumOrd &operator=(const ReservaNumOrd &) = delete;

private:
    db::Conexao &m_conexao;
};

inline const QString kMsgSaldoCaixaNaoIniciado =
    QStringLiteral("Saldo desta empresa não foi inicializado!\rO movimento de caixa não será realizado!");

// Whether the branch's cash balance was started (a SALDOST row): a cash entry needs it.
bool FSaldoCaixaIniciado(db::Conexao &conexao, const QString &codEmpresa);

// A branch registered here starts its cash at zero on `data` (a SALDOST row with SALDOINICIAL "S"):
// no form keeps the initial balances, and without a row no cash can be booked. A branch that has a row
// keeps it. Joins the caller's transaction.
void PIniciaSaldoCaixa(db::Conexao &conexao, const QString &codEmpresa, const QDate &data);

// Books one MOVIMEN row. A branch without a SALDOST row is refused with ErroNegocio "Saldo desta
// empresa não foi inicializado!..." so that the caller rolls its work back instead of going on
// without the booking. Invalid dates and database errors reach the caller too. USUARIO is the
// session's user.
void PGravaMoviMenTurno(db::Conexao &conexao, const Sessao &sessao, const MovimentoCaixa &m);
void PGravaMoviMen(db::Conexao &conexao, const Sessao &sessao, MovimentoCaixa m); // without a shift

// The balance of the day, or the branch's latest balance before it when the branch has no
// later row, or 0.
Decimal FSaldoCaixa(db::Conexao &conexao, const QString &codEmpresa, const QString &data);

struct SaldoBancario
{
    Decimal saldo;
    Decimal saldoConciliado;
};
// Zeros without touching the database for an invalid date.
SaldoBancario PSaldoContaBancaria(db::Conexao &conexao, const QString &codEmpresa, const QString &codBanco,
                                  const QString &codAgen, const QString &conta, const QString &dataMov,
                                  const QString &numOrd);

} // namespace shell
