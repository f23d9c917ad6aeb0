#pragma once

#include "billing/impressao/CargaDocumentos.h"
#include "billing/impressao/CargaImpressaoNota.h"
#include "shell/db/Conexao.h"

#include <QString>

namespace faturamento {

struct ImpressaoPedidosPeriodo;

// The print jobs of invoicing's documents: the destination prompt, the report's printer settings,
// the lines and the end of the job, with the warnings of the engine shown. False when the user
// cancelled or the job could not start; ErroNegocio of the printout reaches the caller after the job
// has ended (what was written is printed).

// The pre-printed invoices of the order (report "FFatura").
bool FImprimeNotaFatura(db::Conexao &conexao, const PedidoParaImprimir &pedido);
// The invoices of a several orders' run on the pre-printed form, 160 columns (report
// "FNfVarPedPosto", the form's printer settings).
bool FImprimeNotasVariosPedidos(db::Conexao &conexao, const NotasVariosPedidos &run);
// The proposal printout of the order (report "FFatura").
bool FImprimePropostaFatura(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido,
                            const QDate &dataMovimento);
// The order by TABULAPD (report "PEDIDO51"); copies 0 asks "Informe o número de vias do pedido".
bool FImprimePedidoFatura(db::Conexao &conexao, PedidoParaListar pedido);
// PEmiteDuplicata: the duplicatas of the order's receivables (report "DUPLINF"); without receivables
// nothing is asked or printed.
bool PEmiteDuplicata(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido,
                     const QDate &dataMovimento);

// PImprimeVariosPedidos: the orders of the period in one job (report "FFatura"), each in the copies
// of TABULAPD "Numero de Copias", a page break after each when asked.
void PImprimeVariosPedidos(db::Conexao &conexao, const QString &codEmpresa, const QDate &dataMovimento,
                           const ImpressaoPedidosPeriodo &pedidos);

// Gives the order entry's "Imprimir Pedidos por Vendedor/Data" its printing.
void instalaImpressoesFaturamento();

} // namespace faturamento
