#pragma once

#include "printing/PrintFast.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"

#include <QDate>
#include <QString>

#include <functional>

// The report of the requested products, 159 columns: one line per request and product, or each
// request with its client data followed by its products.
namespace pdv {

inline const QString kRelatorioSolProd = QStringLiteral("RlSolProd");

struct CriteriosSolProd
{
    QString codVendedor;      // blank: every seller
    QString dataIni, dataFim; // "dd/mm/yyyy"; blank: 01/01/1950 / 01/01/2999
    QString codCli;           // as typed; blank: every client
    QString codProd;          // blank: every product
    QString empresa1, empresa2;
    bool dadosCliente = false;
    enum Ordem
    {
        DataSolicitacao,
        DescricaoProduto,
        Produto,
        MaisSolicitados,
        Cliente
    } ordem = DescricaoProduto;
};

// The checks of Imprimir in order (seller, initial date, final date, initial branch, final branch,
// product): the criteria completed (codes padded, blank dates filled), an unknown seller left out
// with its warning; a date, branch or product refused names its field ("CodVendedor", "DtInicio",
// "Dtfim", "CodEmpresa1", "CodEmpresa2", "CodProd"), whose value is cleared in `c` when the
// refusal asks.
shell::Recusa FValidaCriteriosSolProd(db::Conexao &conexao, CriteriosSolProd &c, const QDate &hoje,
                                      int anoBase);

// The rows of the report, in its order.
db::Resultado FConsultaSolProd(db::Conexao &conexao, const CriteriosSolProd &c);

// The header, width and page settings, before the job starts.
void PPreparaSolProd(impressao::TPrintFast &pf, const shell::Sessao &sessao, const CriteriosSolProd &c);
// The lines on a started job; `progresso` hears each row printed (from 1). The caller ends the job.
void PEscreveSolProd(db::Conexao &conexao, impressao::TPrintFast &pf, const CriteriosSolProd &c,
                     const db::Resultado &linhas, const std::function<void(int)> &progresso = {});

} // namespace pdv
