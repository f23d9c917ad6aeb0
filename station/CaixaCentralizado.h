#pragma once

#include "printing/PrintFast.h"
#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// The centralised cash of a branch's working day: the amounts typed for the day (MVCXCENTRALIZADO,
// by branch and date), the cash accounts assigned to each kind of receipt and payment
// (CXCENTRALIZADO, by branch), and the one-page statement their postings in MOVIMEN make.
namespace posto {

// Functions and contents are stored as their position in the configuration's lists.
enum FuncaoCaixa
{
    FuncaoNenhuma = 0,
    FuncaoRecebimentos = 1,
    FuncaoPagamentos = 2,
};

// The contents of a function, "( Nenhum )" first (position 0).
QStringList FConteudosDaFuncao(int funcao);

struct AtribuicaoConta
{
    int funcao = 0, conteudo = 0;
    QString contaCx; // 7 digits, no separators
    friend bool operator==(const AtribuicaoConta &, const AtribuicaoConta &) = default;
};

// The branch's assignments, by function, content and account.
std::vector<AtribuicaoConta> FAtribuicoesCaixa(db::Conexao &conexao, const QString &empresa);

struct ContaCaixa
{
    QString conta, descricao;
    QString texto() const; // "10.10.001 - CAIXA"
};
// The postable cash accounts (seven characters), by code.
std::vector<ContaCaixa> FContasLancaveis(db::Conexao &conexao);

struct ValoresDiaCaixa
{
    Decimal dinhAbert, cheqAbert, depCredito, depDebito, dinhFech, cheqFech, valFretes;
};
// The day's typed amounts; none when the day has no row yet.
std::optional<ValoresDiaCaixa> FLeValoresDia(db::Conexao &conexao, const QString &empresa, const QDate &dia);

// The day's postings in the accounts assigned to a function's content, signed by their mark: a
// receipt counts "C" in and "D" (its reversal) out, a payment the reverse. 0 without accounts.
Decimal FPegaVlrConteudo(db::Conexao &conexao, const QString &empresa, const QDate &dia, int funcao,
                         int conteudo);

// The statement's lines, each 53 characters or so; none when the day has no row.
QStringList FMontaCaixaCentralizado(db::Conexao &conexao, const QString &empresa, const QDate &dia);

// Saves the day in one unit of work: its amounts, the next day's opening (cash and cheques from
// the day's closing, its other amounts kept, the row made when missing) and the branch's
// assignments (the other branches' rows untouched). Throws ErroNegocio on failure, nothing written.
void PGravaCaixaCentralizado(db::Conexao &conexao, const QString &empresa, const QDate &dia,
                             const ValoresDiaCaixa &valores, const std::vector<AtribuicaoConta> &atribuicoes);

// The statement on the text report "FCaixaCentr": width 80, the branch and the system's title in
// the header, an empty line and then each line at column 0.
void PPreparaImpressaoCaixa(impressao::TPrintFast &pf, const QString &nomeFilial,
                            const QString &tituloSistema);
void PEscreveCaixaCentralizado(impressao::TPrintFast &pf, const QStringList &linhas);

} // namespace posto
