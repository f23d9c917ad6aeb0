#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

// A sales return posted on the receivables of the invoice it returns: the titles of the origin reference
// (DOCUREC.NUMDOCORIG) have the return's value added to VALORDEVOL, each with a movement "09" of the
// return's operation number, and take it back when the return is altered or deleted. The writers run
// inside the caller's transaction.
namespace shell {

struct DevolucaoReceber
{
    QString codEmpresa, numDocOrig, numOrd; // the origin reference; the return's NUMORD
    Decimal valor;                          // the return's total
    QDate dataEntrada, dataMovimento;
    QString usuario;
};

// Sum of VALORDOCTO of every title of the reference (0: the origin generated no receivables).
Decimal FValorTitulosOrigem(db::Conexao &conexao, const QString &codEmpresa, const QString &numDocOrig);

// FAbateReceberOrigem: false, nothing changed, when the return exceeds the open value. Otherwise the
// return's earlier reductions are undone, the value is shared over the open titles by their value, none
// given more than it still owes, each title reaching 0 set "6"; true.
bool FAbateReceberOrigem(db::Conexao &conexao, const DevolucaoReceber &d);

// PEstornaBaixaDevolucao: the titles the return's "09" movements reduced get their value back and "1";
// the movements are deleted.
void PEstornaBaixaDevolucao(db::Conexao &conexao, const QString &codEmpresa, const QString &numDocOrig,
                            const QString &numOrd);

// A title of the reference that a return reduced (VALORDEVOL above 0) was paid wholly or partly ("2", "3").
bool FDevolucaoOrigemLiquidada(db::Conexao &conexao, const QString &codEmpresa, const QString &numDocOrig);

} // namespace shell
