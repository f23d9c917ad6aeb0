#pragma once

#include "printing/PrintFast.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

// The credit listing: credits and write-offs of a branch range and period, detailed with a
// running balance per client from its balance before the period, or one line per client.
namespace clientes {

struct CriteriosListaCreditos
{
    QString empresa1, empresa2; // blank: the first / last branch
    QString codCliente;         // blank: every client
    QString dataIni, dataFim;   // "dd/mm/yyyy"; blank: 01/01/1950 / 01/01/2999
    enum Ordem
    {
        CodigoCliente,
        NomeCliente,
        DataMovimento,
        Documento
    } ordem = Documento;
    enum Situacao
    {
        Liquidados,
        NaoLiquidados,
        Ambos
    } situacao = Ambos;
    bool itens = false;
    bool sintetico = false;
};

// The "Situação" captions.
QStringList FSituacoesListaCreditos();

// The criteria checks of Imprimir, in order; empty when they pass (blank branches and dates are
// filled in), else the message.
QString FValidaCriteriosLista(db::Conexao &conexao, CriteriosListaCreditos &c);

// A client's balance before the start date in the branch range: its credits less everything else.
Decimal FMontaSaldoAnt(db::Conexao &conexao, const CriteriosListaCreditos &c, const QString &codCliente);

// Whether the criteria find any row ("Não existem dados para este relatório!" otherwise).
bool FTemDadosListaCreditos(db::Conexao &conexao, const CriteriosListaCreditos &c);
// The header lines, the column heading and the page width, before the job starts.
void PPreparaListaCreditos(impressao::TPrintFast &pf, const shell::Sessao &sessao,
                           const CriteriosListaCreditos &c);
// The lines of the listing on a started job; the caller ends it.
void PEscreveListaCreditos(db::Conexao &conexao, impressao::TPrintFast &pf, const CriteriosListaCreditos &c);

} // namespace clientes
