#pragma once

#include "reports/common/Relatorio.h"

#include <QDate>

// Client by client, the movements of the receivable titles of a period with their debit or credit,
// interest, discount and running balance, then the client's customer credits and a total block.
namespace relatorios {

struct FiltrosMovCliente
{
    QString empresaIni, empresaFim;
    QString clienteIni, clienteFim; // blank: from the first or to the last client
    QDate dataIni, dataFim;
    QString moeda = QStringLiteral("01"); // the currency the amounts are shown in
    QString tipoDocto, codDocto;          // blank: every one
    bool umPorPagina = false;
};

// The client's second order number: PEDIDOC.PEDIDOCLIENTE of the counter order (type "55") of the
// branch; empty when there is none.
QString FMontaSqlSegNum(db::Conexao &conexao, const QString &codPedido, const QString &codEmpresa,
                        const QString &codCliente);

// The report (160 columns). The column heading is a body line written once. Movement amounts and the
// client's credits are shown in the filters' currency, each converted at its own date.
Desfecho PImprimeMovCliente(db::Conexao &conexao, const shell::Sessao &sessao, const FiltrosMovCliente &f,
                            Pagina &pagina);

} // namespace relatorios
