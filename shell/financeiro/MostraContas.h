#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"

#include <QString>
#include <vector>

// The account picker's list of the chart of accounts (CONTACT) by branch, nature of entries,
// nature of balance and analytic or synthetic accounts.
namespace shell {

struct FiltroContas
{
    // Initialisers on every member, so that designated initialisers may leave any out.
    QString CodEmpresa{};     // empty: the current branch
    QString NatLancamentos{}; // "C", "D", "I" or empty (any)
    QString NatSaldo{};
    bool MostraSinteticas = true;
    int Ordem = 0; // 0 analytic code, 1 reduced code, 2 description
};

struct ContaContabil
{
    QString CONTAANAL;
    int CONTAREDU = 0;
    QString DESCRICAO, NatLancamentos2, NatSaldo2;
    int GRAU = 0;
    QString CODEMPRESA;
};

// "Crédito", "Débito", "Indiferente" for the first letter; empty otherwise.
QString FTextoNatureza(const QString &natureza);
// The query (the branch as the parameter PCODEMPRESA when each branch has its own chart).
QString FSqlContas(const FiltroContas &f, bool contasPorFilial);
// "Mostra Contas Crédito" and kin; "Mostra Contas" without a nature of entries.
QString FTituloContas(const QString &natLancamentos);
// The message when no account matches.
QString FMensagemSemContas(const QString &natLancamentos, bool contasPorFilial);

// An empty branch of the filter is the session's.
std::vector<ContaContabil> FListaContas(db::Conexao &conexao, const Sessao &sessao, const FiltroContas &f,
                                        bool contasPorFilial);

} // namespace shell
