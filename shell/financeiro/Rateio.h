#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <vector>

// The apportionment of a receivable or payable among cost-centre and cash-account pairs.
namespace shell {

// Origins by index: 1 "P" payables, 2 "R" receivables, 3 "D" and 4 "C" documents handed over in memory.
QString FLetraOrigem(int origem);
// Credit accounts ("C") for origins 2 and 4, debit ("D") for the others.
QString FNaturezaContas(int origem);

struct OpcaoRateio
{
    QString Codigo;
    QString Descricao;
};
// Cost centres that may be chosen (grouping levels "xxxx000" left out), by description.
std::vector<OpcaoRateio> FCentrosCustoRateio(db::Conexao &conexao);
// Cash accounts of exactly 7 characters of the origin's nature, by description.
std::vector<OpcaoRateio> FContasCaixaRateio(db::Conexao &conexao, int origem);
QString FDescricaoCentroCusto(db::Conexao &conexao, const QString &codigo);
QString FDescricaoContaCaixa(db::Conexao &conexao, const QString &codigo);

struct TContaRateio
{
    QString CentroCusto;
    QString ContaCx; // digits only
    Decimal Valor;
};
struct TDadosDocRateio
{
    QString Documento, TipoDocto, CodEmpresa, CodAgente;
    QDate DataVencimento;
    QString Situacao; // as the list's caller hands it: "Aberto" or empty while open
    int TipoOrigem = 1;
    Decimal Valor, Juros;
    std::vector<TContaRateio> Contas;
};

// The lines of one document whose cost centre and cash account still exist, by centre and account.
std::vector<TContaRateio> FConsultaRateio(db::Conexao &conexao, const TDadosDocRateio &doc);
// Replaces the lines of each document. Inside a caller's transaction it writes within it and never
// commits it; alone it is a unit of work of its own (shell::PExecutaUnidade), run again whole when
// another workstation saves the same titles at the same moment.
void PGravaRateio(db::Conexao &conexao, const std::vector<TDadosDocRateio> &documentos);
// Deletes an operation's lines; call it BEFORE deleting the operation's titles (their CODDOCTO name the
// lines). A blank NumOrd deletes nothing. Runs in the caller's transaction.
void PExcluiRateio(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoDocto,
                   const QString &documento, const QString &codAgente, const QString &centroCusto,
                   const QString &contaCx, const QString &tipoOrigem, const QString &numOrd);

} // namespace shell
