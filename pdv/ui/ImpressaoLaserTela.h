#pragma once

#include "pdv/impressao/CargaImpressaoPedido.h"
#include "shell/nucleo/Sessao.h"

#include <QString>

#include <functional>

namespace db {
class Conexao;
}

// The template printouts of a counter order on the workstation's printer: the laser printout and the
// graphic booklet, in the print preview where the clerk prints.
namespace pdv {

// The laser printout of the order on the template the stored name gives (inside the report folder);
// true when it ran. A template that cannot be read is told and nothing runs.
bool FImprimeLaserPedido(db::Conexao &conexao, const shell::Sessao &sessao, const QString &modelo, int copias,
                         const PedidoImpressao &pedido, bool telaFaturamento = false);

// The graphic booklet: on PARAPDV.CaminhoCarneRave's template, otherwise on the built-in pages after
// Destino ("V" preview, "C" nothing, any other letter prints). Nothing for an order without receivables.
void PImprimeCarneGrafico(db::Conexao &conexao, const shell::Sessao &sessao, const PedidoImpressao &pedido,
                          const std::function<QString()> &destino);

// Installs both on the order's print routes (impressoesPedido()), on the main window's connection.
void instalaImpressoesModelo();

} // namespace pdv
